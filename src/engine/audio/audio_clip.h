#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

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

    /// The channels are interleaved.
    std::span<const std::int16_t> Samples() const { return {samples_.get(), sampleCount_}; }

private:
    std::unique_ptr<std::int16_t[]> samples_;
    std::size_t sampleCount_ = 0;
    int channels_ = 1;
    int sampleRate_ = 1;
};

}  // namespace Engine
