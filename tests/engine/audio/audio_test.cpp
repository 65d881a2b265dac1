/*
 * Checks playback by its state and by its sound. The first fixture runs without an output and
 * tests positions, voices and errors as the game's time is stepped. The second derives from it,
 * renders to a loopback and measures the loudness of left and right, mostly as a ratio to an
 * earlier measurement. Both share one scene: a listener and a horn that plays a tone of 2 s.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/assets/assets.h"
#include "support/harness.h"
#include "support/matchers.h"
#include "support/recording.h"

using namespace Engine;
using namespace Testing;

namespace {

struct Sound : Test {
    // The tone has to be written before the objects are loaded, as the horn's entry names it as
    // its clip.
    explicit Sound(AudioOutput output = AudioOutput::None)
        : game({}, [output](RuntimeSettings& settings) { settings.audioOutput = output; }) {
        game.WriteAsset("tone.wav", ToneWav(2.0f));
        game.LoadObjects(R"([
            {"name": "Ears", "components": {"AudioListener": {}}},
            {"name": "Horn", "components": {"AudioSource": {"clip": "tone.wav"}}}])");
        horn = game.Get<AudioSource>("Horn");
    }

    Harness game;
    Ref<AudioSource> horn;
};

struct Mix : Sound {
    // Looping keeps the tone from running out between measurements.
    Mix() : Sound(AudioOutput::Loopback) { horn->loop = true; }

    /// Of left and right, once a change has settled.
    Vec2 Loudness() {
        // This first stretch is thrown away, so that the change just made does not blur the
        // measurement after it.
        Record(game, 0.06f);
        return Record(game, 0.1f).Rms();
    }
};

TEST_F(Sound, PlaysPausesAndEndsOnRealTimeWithoutADevice) {
    // Game time stands still, yet the position moves from 0.5 by the half second run to 1.0, and
    // then holds through the 3 s of the pause.
    Time::SetScale(0.0f);
    horn->SetPlayPosition(0.5f);
    horn->Play();
    game.RunFor(0.5f);
    horn->Pause();
    game.RunFor(3.0f);
    EXPECT_FALSE(horn->IsPlaying());
    EXPECT_NEAR(horn->PlayPosition(), 1.0f, 1e-3f);

    horn->UnPause();
    // The last second of the clip takes half a second at double pitch: it still plays after 0.48 s
    // and has ended after 0.52 s.
    horn->pitch = 2.0f;
    game.RunFor(0.48f);
    EXPECT_TRUE(horn->IsPlaying());
    game.RunFor(0.04f);
    EXPECT_FALSE(horn->IsPlaying());

    horn->loop = true;
    horn->Play();
    // From the start again, 1.2 s at double pitch cover 2.4 s of sound, which wraps round the 2 s
    // clip to 0.4.
    game.RunFor(1.2f);
    EXPECT_NEAR(horn->PlayPosition(), 0.4f, 1e-3f);
    EXPECT_THAT(game.Warnings(), IsEmpty());
}

TEST_F(Sound, EndsWithItsSourceUnlessItWasLeftAtAPlace) {
    horn->playOnStart = horn->loop = true;
    horn->Object().SetActive(false);
    // Playing while inactive does nothing. It is `playOnStart` that starts the horn once the
    // object becomes active.
    horn->Play();
    EXPECT_FALSE(horn->IsPlaying());
    horn->Object().SetActive(true);
    EXPECT_TRUE(horn->IsPlaying());

    horn->PlayOneShot(horn->clip);
    Audio::PlayAt(horn->clip, {});
    // The looping sound and the one-shot go with their object. The sound left at a place remains
    // after 1 s and is over after 2.1 s.
    horn->Object().Destroy();
    game.RunFor(1.0f);
    EXPECT_THAT(Audio::Current().Voices(), SizeIs(1));
    game.RunFor(1.1f);
    EXPECT_THAT(Audio::Current().Voices(), IsEmpty());
}

TEST_F(Sound, ACorruptClipLogsOneErrorAndGivesNothing) {
    const std::string good = ToneWav(0.1f);
    // Overwrites bytes in place, so the length stays that of the good file. Zeros are given as
    // lists, because a literal would end at its first zero.
    const auto with = [&](std::size_t at, std::string bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    const std::string files[] = {"",
                                 good.substr(0, 30),
                                 good.substr(0, 100),
                                 with(0, "RIFX"),
                                 with(16, "\xff\xff\xff\xff"),
                                 with(22, {0, 0}),
                                 with(24, {0, 0, 0, 0}),
                                 with(34, "\x08"),
                                 with(40, "\xf0\xff\xff\xff"),
                                 with(40, {0, 0, 0, 0})};
    std::size_t count = 0;
    for (const std::string& file : files) {
        const std::string path = fmt::format("bad{}.wav", ++count);
        game.WriteAsset(path, file);
        EXPECT_FALSE(Assets::Load<AudioClip>(path)) << path;
        // Errors add up over the loop, so a size equal to the count means exactly one more for
        // each file.
        EXPECT_THAT(game.Errors(), SizeIs(count));
    }
}

TEST_F(Mix, AMixerLevelChangesItsOwnGroupByThatManyDecibels) {
    const auto mixer = Assets::Load<AudioMixer>("data/Mixer.json");
    horn->Play();
    const float full = Loudness().x;
    // The ratios below divide by this, so a silent start must end the test.
    ASSERT_GT(full, 0.1f);
    const auto change = [&] { return 20.0f * std::log10(Loudness().x / full); };

    mixer->SetParameter("SoundsVolume", -12.0f);
    // The other group gets a different level, so that a mix-up of the two would show. -12 dB is
    // about a quarter of the amplitude.
    mixer->SetParameter("MusicVolume", -30.0f);
    EXPECT_NEAR(change(), -12.0f, 0.05f);
    horn->group = MixerGroup::Music;
    EXPECT_NEAR(change(), -30.0f, 0.05f);

    // Levels above 0 are held at 0, which brings back the loudness measured at first.
    mixer->SetParameter("MusicVolume", 10.0f);
    EXPECT_EQ(mixer->GetParameter("MusicVolume"), 0.0f);
    EXPECT_NEAR(change(), 0.0f, 0.05f);
    mixer->SetParameter("MusicVolume", -80.0f);
    EXPECT_EQ(Loudness(), Vec2());
    EXPECT_FALSE(mixer->SetParameter("Voices", 0.0f));
}

TEST_F(Mix, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    horn->Play();
    const Vec2 flat = Loudness();
    horn->spatialBlend = 1.0f;
    // Moves the horn and gives its loudness on either side as a share of the flat sound's.
    const auto heardAt = [&](const Vec3& position) {
        horn->Object().SetPosition(position);
        return Loudness() / flat;
    };
    EXPECT_NEAR(heardAt({0, -2, 8}).x, 1.0f, 0.01f);
    EXPECT_NEAR(heardAt({0, 0, 60}).y, 0.25f, 0.01f);
    const Vec2 right = heardAt({15, 0, 0});
    EXPECT_GT(right.y, 2.0f * right.x);

    // The listener now faces along x, which puts a sound on the z axis to its left.
    game.Object("Ears").SetRotation(FromEuler({0, 90, 0}));
    const Vec2 left = heardAt({0, 0, 15});
    EXPECT_GT(left.x, 2.0f * left.y);
    // The square of this distance overflows a float, and the result must still be silence.
    EXPECT_EQ(heardAt({1e30f, 0, 0}), Vec2());
}

TEST_F(Mix, OnlyPositionalSoundsFallSilentWhileTimeStands) {
    horn->Play();
    Time::SetScale(0.0f);
    EXPECT_GT(Loudness().x, 0.1f);
    horn->spatialBlend = 1.0f;
    EXPECT_EQ(Loudness(), Vec2());
    Time::SetScale(1.0f);
    EXPECT_GT(Loudness().x, 0.1f);
    horn->mute = true;
    EXPECT_EQ(Loudness(), Vec2());
}

TEST_F(Mix, AOneShotIsHeardOnceAfterAStopAndUnderAPlay) {
    horn->Play();
    game.Step();
    horn->Stop();
    horn->PlayOneShot(horn->clip);
    EXPECT_GT(Loudness().x, 0.1f);
    horn->clip = nullptr;
    horn->Play();
    EXPECT_GT(Loudness().x, 0.1f);
    // The one-shot has been running for 0.32 s by now. Another 1.8 s take it past the clip's 2 s,
    // and it must not repeat although the horn is set to loop.
    Record(game, 1.8f);
    EXPECT_EQ(Loudness(), Vec2());
}

TEST_F(Mix, TheHighestPriorityIsHeardInACrowd) {
    // These crowd out the horn at its usual priority but add no loudness themselves, so whatever
    // is heard later is the horn. Priority 0 is the highest.
    for (int i = 0; i < 100; ++i) Audio::PlayAt(horn->clip, {}, 0.0f);
    horn->Play();
    EXPECT_EQ(Loudness(), Vec2());
    horn->priority = 0;
    EXPECT_GT(Loudness().x, 0.1f);
}

// OpenAL reads its choice of drivers once, so this needs a process of its own.
TEST(MissingDeviceDeathTest, WarnsOnceAndPlaysOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playsOn = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        Harness game({}, [](RuntimeSettings& settings) { settings.audioOutput = AudioOutput::Speakers; });
        game.WriteAsset("tone.wav", ToneWav(2.0f));
        game.LoadObjects(
            R"([{"name": "Horn", "components": {"AudioSource": {"clip": "tone.wav", "playOnStart": true}}}])");
        game.RunFor(1.0f);
        return game.Find<AudioSource>().PlayPosition() > 0.9f;
    };
    // The child process ends with 0 only if the sound moved on without a device. The anchored
    // pattern allows just one line of output, hence a single warning.
    EXPECT_EXIT(std::exit(playsOn() ? 0 : 1), testing::ExitedWithCode(0), "^[^\n]*No sound device[^\n]*\n$");
}

}  // namespace
