#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/assets/asset.h"

namespace Engine {

/// A sound from a WAV file of 16-bit PCM, mono or stereo. Only a mono clip can come from a direction.
class AudioClip : public Asset {
public:
    static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file);

    /// The file's name without folder and extension.
    std::string Name() const;

    /// Seconds at pitch 1; above 0.
    float Length() const;

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }

    /// The channels are interleaved. The device keeps a copy of what it plays, so the clip keeps none.
    /// If the file has been damaged since it was decoded, that is logged and the rest is silence.
    std::vector<std::int16_t> ReadSamples() const;

private:
    std::filesystem::path file_;
    std::streamoff samplesStart_ = 0;
    std::size_t sampleCount_ = 0;
    int channels_ = 1;
    int sampleRate_ = 1;
};

}  // namespace Engine
