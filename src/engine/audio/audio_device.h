#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

namespace Engine {

/// Makes voices heard through OpenAL. Each frame it is told all that should sound; the rest fades away.
class AudioDevice {
public:
    static constexpr std::size_t MostVoices = 32;

    /// The spare ones are for voices that are fading away.
    static constexpr std::size_t ChannelCount = 2 * MostVoices;

    /// Null when there is no such device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

    ~AudioDevice();

    /// Starts the voice, or keeps it sounding. `pan` runs from -1, left, to 1, right.
    void Sustain(const Voice& voice, float gain, float pan);

    /// Lets go of every voice that was not sustained since the last call.
    void ReleaseTheRest(float realSeconds);

    bool IsLoopback() const;
    void Render(std::span<float> samples);

private:
    struct Connection;

    struct Channel {
        unsigned source = 0;
        AssetRef<AudioClip> clip;  ///< Empty while it is free.
        std::uint64_t take = 0;    ///< 0 once its voice was let go.
        bool sustained = false;
        float secondsReleased = 0.0f;
    };

    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned name = 0;
    };

    explicit AudioDevice(std::unique_ptr<Connection> connection);

    Channel& ChannelFor(const Voice& voice);
    unsigned BufferFor(const AssetRef<AudioClip>& clip);
    void DeleteUnusedBuffers();
    static void Free(Channel& channel);

    std::unique_ptr<Connection> connection_;
    std::array<Channel, ChannelCount> channels_;
    std::vector<Buffer> buffers_;
};

}  // namespace Engine
