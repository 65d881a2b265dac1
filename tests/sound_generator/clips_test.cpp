/*
 * Checks the sound clips by their samples and by the recorded mix: loops must join without a jolt,
 * and the loudness of engine, music and effects must stay in balance. The first test reads the
 * clips directly, while the second plays them through the mixer and records the result.
 */
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/scene/assets/assets.h"
#include "support/harness.h"
#include "support/matchers.h"
#include "support/recording.h"

using namespace Engine;
using namespace Testing;

namespace {

AssetRef<AudioClip> Clip(std::string_view name) {
    return Assets::Load<AudioClip>(fmt::format("{}.wav", name));
}

AudioSource& StartLoop(std::string_view name, float volume) {
    auto& source = World::Create("Source").Add<AudioSource>();
    source.clip = Clip(name);
    source.volume = volume;
    source.loop = true;
    source.Play();
    return source;
}

TEST(Clips, ALoopBendsNoMoreAtItsSeamThanElsewhere) {
    const Harness game;
    for (const char* name : {"sounds/engine", "sounds/skid", "sounds/boost_loop"}) {
        const auto samples = Clip(name)->ReadSamples();
        const std::size_t count = samples.size();
        // The second difference, which is 0 on a straight line: 1, 2, 3 gives 0 and 1, 2, 5 gives
        // 2. The index wraps, so with 4 samples bend(3) and bend(4) span the seam. It must be at
        // least 1, because i - 1 is unsigned.
        const auto bend = [&](std::size_t i) {
            return std::abs(samples[i - 1] - 2 * samples[i % count] + samples[(i + 1) % count]);
        };
        double sum = 0.0;
        for (std::size_t i = 1; i < count; ++i) sum += bend(i);
        EXPECT_LT(std::max(bend(count - 1), bend(count)), 4.0 * sum / static_cast<double>(count)) << name;
    }
}

TEST(Clips, TheEngineStaysUnderEachTrackAndEverythingAtOnceDoesNotClip) {
    Harness game({}, [](RuntimeSettings& settings) { settings.audioOutput = AudioOutput::Loopback; });
    for (const char* track : {"music/track1", "music/track2", "music/track3"}) {
        SCOPED_TRACE(track);
        game.LoadObjects("[]");
        // Turns a linear volume into decibels: 0.7 is about -3.1 and 0.8 about -1.9.
        Audio::SetLevel(MixerGroup::Music, 20.0f * std::log10(0.7f));
        Audio::SetLevel(MixerGroup::Sounds, 20.0f * std::log10(0.8f));
        AudioSource& engine = StartLoop("sounds/engine", 1.0f);
        engine.pitch = 2.2f;
        const float engineLoudness = Record(game, 1.0f).Rms().x;

        // Muted so that the next recording holds the music alone, to compare with the engine
        // recorded alone above.
        engine.mute = true;
        AudioSource& music = StartLoop(track, 0.8f);
        music.group = MixerGroup::Music;
        music.SetPlayPosition(27.0f);
        EXPECT_GE(music.clip->Length(), 60.0f);
        EXPECT_GT(Record(game, 2.0f).Rms().x, engineLoudness);

        engine.mute = false;
        StartLoop("sounds/boost_loop", 1.0f);
        // Four skids at a third each can add up to 4/3 of one at full volume, should their peaks
        // coincide.
        for (int wheel = 0; wheel < 4; ++wheel) StartLoop("sounds/skid", 1.0f / 3.0f);
        for (const char* name :
             {"sounds/boost_start", "sounds/gear_change", "sounds/impact", "sounds/pickup"})
            engine.PlayOneShot(Clip(name));
        EXPECT_LT(Record(game, 2.0f).Peak(), 1.0f);
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
