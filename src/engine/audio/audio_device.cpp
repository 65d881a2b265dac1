/*
 * Plays voices on a fixed set of OpenAL sources. In each frame Sustain finds or claims a channel
 * for a voice by its take number, and ReleaseTheRest then silences the channels that were not
 * sustained, freeing them once they have faded. Channels playing the same clip share one buffer of
 * samples. A channel holds on to its clip, so that buffer cannot be deleted while a source uses
 * it.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <limits>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/muted_stderr.h"

namespace Engine {
namespace {

/// Stopping in mid-wave clicks, whereas a change of gain is ramped. This is time enough for the ramp.
constexpr float ReleaseSeconds = 0.1f;

/// The engine's clock skips the bulk of a long stall, which the device plays through.
constexpr float LongestDriftSeconds = 0.5f;

/// Where OpenAL takes the two loudspeakers to stand, either side of straight ahead.
constexpr float SpeakerRadians = 30.0f / DegreesPerRadian;

void Adjust(ALuint source, const Voice& voice, float gain, float pan) {
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, voice.Speed());
    alSourcei(source, AL_LOOPING, voice.settings.loop);
    // Places the source on a unit circle round the listener, with -z straight ahead. A pan of 1
    // gives x = 0.5 and z = -0.87, where the right loudspeaker stands; 0 gives straight ahead.
    alSource3f(source, AL_POSITION, std::sin(pan * SpeakerRadians), 0.0f, -std::cos(pan * SpeakerRadians));
}

bool HasDrifted(ALuint source, const Voice& voice) {
    ALint state = 0;
    ALfloat seconds = 0.0f;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    // A source that has played to its end reports an offset of 0, which is no drift, so only
    // playing ones count. With the device at 2.0 s and the voice at 1.4 s, the 0.6 s between them
    // is too much.
    return state == AL_PLAYING && !voice.settings.loop &&
           std::abs(seconds - voice.seconds) > LongestDriftSeconds;
}

}  // namespace

struct AudioDevice::Connection {
    /// Takes over `device`. Null if that is, or if it cannot be used.
    static std::unique_ptr<Connection> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto connection = std::make_unique<Connection>();
        connection->device = device;
        connection->context = alcCreateContext(device, attributes);
        // On failure the connection goes out of scope here, which closes the device it took over.
        return connection->context && alcMakeContextCurrent(connection->context) ? std::move(connection)
                                                                                 : nullptr;
    }

    ~Connection() {
        // The order matters: a context must not be current when it is destroyed, and must be gone
        // before its device closes.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    const MutedStderr muted;
    // Attributes come in pairs of name and value, and a 0 ends the list.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto connection = Connection::Open(alcOpenDevice(nullptr), attributes);
    return std::unique_ptr<AudioDevice>(connection ? new AudioDevice(std::move(connection)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    // No limiter: what is rendered is the plain sum, in which clipping shows.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    auto connection = Connection::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!connection) return nullptr;
    connection->isLoopback = true;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {
    // The gain that comes with each voice already includes the distance, so OpenAL must not weaken
    // it again.
    alDistanceModel(AL_NONE);
    const ALint finestResampler = alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
    for (Channel& channel : channels_) {
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_SOURCE_RESAMPLER_SOFT, finestResampler);
    }
}

AudioDevice::~AudioDevice() {
    // Sources go first, as OpenAL refuses to delete a buffer that a source still holds. The
    // connection is a member, so it closes only after this body has run.
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
}

// A voice is known by its take and not by its clip, so a sought voice counts as new: it gets
// another channel while the old one fades out. Gain, pitch and offset are set before a new source
// plays, so its first moments are already right.
void AudioDevice::Sustain(const Voice& voice, float gain, float pan) {
    Channel& channel = ChannelFor(voice);
    const bool isNew = channel.take != voice.take;
    if (isNew) {
        Free(channel);
        channel.clip = voice.clip;
        channel.take = voice.take;
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferFor(voice.clip)));
    }
    Adjust(channel.source, voice, gain, pan);
    if (isNew || HasDrifted(channel.source, voice))
        alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice.seconds));
    if (isNew) alSourcePlay(channel.source);
    channel.sustained = true;
}

void AudioDevice::ReleaseTheRest(float realSeconds) {
    for (Channel& channel : channels_) {
        // Clears the mark for the next frame, so a voice must be sustained anew each time.
        if (std::exchange(channel.sustained, false) || !channel.clip) continue;
        // The first frame without its voice only turns the gain down, and the source plays on.
        // Later frames add up the time: at 0.04 s each, the sum reaches 0.12 in the third of them
        // and the channel is freed.
        if (std::exchange(channel.take, 0) != 0) {
            alSourcef(channel.source, AL_GAIN, 0.0f);
        } else if ((channel.secondsReleased += realSeconds) >= ReleaseSeconds) {
            Free(channel);
        }
    }
    // Comes after the loop, since a channel just freed may have held the last reference to its
    // clip.
    DeleteUnusedBuffers();
}

bool AudioDevice::IsLoopback() const {
    return connection_->isLoopback;
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts in stereo frames, so 960 floats are 480 frames.
    alcRenderSamplesSOFT(connection_->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

AudioDevice::Channel& AudioDevice::ChannelFor(const Voice& voice) {
    const auto own = std::ranges::find(channels_, voice.take, &Channel::take);
    if (own != channels_.end()) return *own;
    // Prefers a free channel, then the one that has faded longest; a channel in use ranks last.
    // With 32 voices held from the last frame and 31 new ones, 63 of the 64 channels are in use,
    // so the 32nd new voice still finds one that is not.
    return *std::ranges::max_element(channels_, {}, [](const Channel& channel) {
        if (!channel.clip) return std::numeric_limits<float>::max();
        return channel.take == 0 ? channel.secondsReleased : -1.0f;
    });
}

unsigned AudioDevice::BufferFor(const AssetRef<AudioClip>& clip) {
    for (const Buffer& buffer : buffers_) {
        if (buffer.clip.lock() == clip) return buffer.name;
    }
    Buffer& buffer = buffers_.emplace_back(Buffer{.clip = clip});
    alGenBuffers(1, &buffer.name);
    const std::vector<std::int16_t> samples = clip->ReadSamples();
    // OpenAL copies the samples, so the vector may go when this returns.
    alBufferData(buffer.name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip->SampleRate());
    return buffer.name;
}

void AudioDevice::DeleteUnusedBuffers() {
    std::erase_if(buffers_, [](const Buffer& buffer) {
        // The OpenAL name must be deleted before its entry goes, as nothing else remembers it.
        if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
        return buffer.clip.expired();
    });
}

void AudioDevice::Free(Channel& channel) {
    // OpenAL does not let the buffer of a playing source be changed, so the source stops first.
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, AL_NONE);
    // Resets all but the source, which is kept for the next voice; this also lets go of the clip.
    channel = {.source = channel.source};
}

}  // namespace Engine
