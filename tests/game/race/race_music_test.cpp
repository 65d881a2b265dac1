/*
 * Plays race music on generated tones, changing the game manager's state by hand and reading the
 * positions and volumes of the two sources. StartRace comes first in each test, as it sets the
 * references that the other helpers and the checks use. The waits fit a full volume of 0.8, two
 * seconds for a fade in or a crossfade, and one second for the fade out at the finish.
 */
#include <set>

#include "engine/audio/audio.h"
#include "game/race/game_manager.h"
#include "game/race/music/race_music_manager.h"
#include "game/race/register_race.h"
#include "support/harness.h"
#include "support/matchers.h"
#include "support/recording.h"

using namespace Engine;

namespace {

constexpr std::string_view InOrder = R"("racingPlaylist": ["a.wav", "b.wav"], "shufflePlaylist": false)";

struct RaceMusic : Test {
    RaceMusic() {
        for (const char* track : {"a.wav", "b.wav", "c.wav"}) game.WriteAsset(track, Testing::ToneWav(6.0f));
        game.WriteAsset("long.wav", Testing::ToneWav(30.0f));
        game.WriteAsset("short.wav", Testing::ToneWav(0.5f));
    }

    /// The player comes first, so it finds the race only at its first frame. The race's own start is held
    /// off.
    void StartRace(std::string_view fields) {
        game.LoadObjects(fmt::format(R"([
            {{"name": "Music", "components": {{"RaceMusicManager": {{{}}}}}}},
            {{"name": "Race", "components": {{"GameManager": {{"enabled": false}}}}}}])",
                                     fields));
        // Looked up again on each call, since a test may start several races and must not go on
        // reading the last one's sources.
        music = RaceMusicManager::Instance();
        a = music->musicSourceA;
        b = music->musicSourceB;
        Enter(GameState::Racing);
    }

    static void Enter(GameState state) { GameManager::Instance()->ChangeState(state); }

    // Fits only the first crossfade of a race, from a to b: were b already playing, the wait would
    // end at once. It stops just short of the midpoint, where both volumes are near 0.4. A failed
    // assertion leaves this helper only, and the test goes on.
    void RunIntoCrossfade() {
        ASSERT_TRUE(game.RunUntil([&] { return b->IsPlaying(); }));
        game.RunFor(0.98f);
    }

    // Notes each name before skipping, then waits 2.1 s so that the crossfade is over before the
    // next skip. With names of one letter, three tracks give text such as "bca".
    std::string NextTracks(int count) {
        std::string names;
        for (; count > 0; --count) {
            names += music->currentTrackName;
            music->SkipToNextTrack();
            game.RunFor(2.1f);
        }
        return names;
    }

    Testing::Harness game{{RegisterRace}};
    Ref<RaceMusicManager> music;
    Ref<AudioSource> a, b;
};

TEST_F(RaceMusic, FadesInFromARandomPointAndPlaysOnThroughATutorial) {
    std::set<float> starts;
    for (int race = 0; race < 12; ++race) {
        StartRace(R"("racingPlaylist": ["long.wav"], "randomStartMinTime": 5, "debugMode": true)");
        starts.insert(a->PlayPosition());
    }
    EXPECT_THAT(starts, AllOf(SizeIs(12), Each(AllOf(testing::Ge(5.0f), testing::Le(20.0f)))));
    EXPECT_EQ(a->group, MixerGroup::Music);

    Enter(GameState::Tutorial);
    game.RunFor(0.98f);
    EXPECT_NEAR(a->volume, 0.4f, 0.015f);
    Enter(GameState::Racing);
    // The fade has now had 0.98 + 1.1 s, just over its two seconds. One begun again on the return
    // to racing would stand at only about 0.44.
    game.RunFor(1.1f);
    EXPECT_EQ(a->volume, 0.8f);
    EXPECT_EQ(game.log.Count("[RaceMusicManager] Music is already playing"), 1);
}

TEST_F(RaceMusic, ResumesWhereItPausedAndStillCrossfadesNearTheEnd) {
    // The second pause is longer than the 6 s track, so a crossfade timed without regard to the
    // pause would come too early.
    for (const float pause : {0.1f, 7.0f}) {
        StartRace(InOrder);
        game.RunFor(1.0f);
        Enter(GameState::Paused);
        game.RunFor(pause);
        Enter(GameState::Racing);
        EXPECT_NEAR(a->PlayPosition(), 1.0f, 1e-3f);

        RunIntoCrossfade();
        EXPECT_NEAR(a->PlayPosition(), 5.1f, 0.15f);
        EXPECT_NEAR(b->PlayPosition(), 0.98f, 1e-3f);
        EXPECT_NEAR(a->volume, 0.4f, 0.015f);
        EXPECT_NEAR(b->volume, 0.4f, 0.015f);
    }
    EXPECT_EQ(game.log.Count("[RaceMusicManager]"), 0);
}

TEST_F(RaceMusic, APauseHoldsACrossfadeInSilence) {
    StartRace(InOrder);
    RunIntoCrossfade();
    Enter(GameState::Paused);
    game.RunFor(5.0f);
    EXPECT_FALSE(a->IsPlaying() || b->IsPlaying());

    Enter(GameState::Racing);
    EXPECT_TRUE(a->IsPlaying() && b->IsPlaying());
    EXPECT_NEAR(b->volume, 0.4f, 0.015f);
    game.RunFor(1.1f);
    EXPECT_EQ(music->currentTrackName, "b");
    EXPECT_EQ(b->volume, 0.8f);
    // The next crossfade leads from b back to a. It is due within 3 s because b is already about 2
    // s into its 6 s.
    EXPECT_TRUE(game.RunUntil([&] { return a->IsPlaying() && b->IsPlaying(); }, 3.0f));
}

TEST_F(RaceMusic, TheFinishFadesOutBothSidesOfACrossfadeForGood) {
    StartRace(InOrder);
    RunIntoCrossfade();
    Enter(GameState::Finished);
    game.RunFor(0.48f);
    EXPECT_NEAR(a->volume, 0.2f, 0.02f);
    EXPECT_NEAR(b->volume, 0.2f, 0.02f);
    game.RunFor(0.6f);
    EXPECT_FALSE(music->isPlaying);
    // Eight seconds outlast a whole 6 s track, so a track change still pending after the finish
    // would be heard.
    EXPECT_FALSE(game.RunUntil([] { return !Audio::Current().Voices().empty(); }, 8.0f));
}

TEST_F(RaceMusic, PlaysEachTrackOnceARoundOrRepeatsTheLast) {
    StartRace(R"("racingPlaylist": ["a.wav", "b.wav", "c.wav"])");
    std::set<std::string> rounds;
    for (int round = 0; round < 5; ++round) rounds.insert(NextTracks(3));
    EXPECT_THAT(rounds, Each(testing::UnorderedElementsAre('a', 'b', 'c')));
    EXPECT_GT(rounds.size(), 1u);

    StartRace(
        R"("racingPlaylist": ["a.wav", null, "b.wav", "c.wav"], "shufflePlaylist": false, "loopPlaylist": false)");
    // The null entry is passed over, and without looping the last track repeats: a, b, c, c, c.
    EXPECT_EQ(NextTracks(5), "abccc");
}

TEST_F(RaceMusic, OddPlaylistsNeitherHangNorOutliveTheRace) {
    const std::pair<const char*, bool> cases[] = {
        {"[]", false}, {"[null, null]", false}, {R"(["short.wav"])", true}, {R"(["short.wav", null])", true}};
    for (const auto& [playlist, plays] : cases) {
        SCOPED_TRACE(playlist);
        StartRace(fmt::format(R"("shufflePlaylist": false, "racingPlaylist": {})", playlist));
        // Long enough for the 0.5 s track to end several times over, though it is shorter than a
        // crossfade.
        game.RunFor(3.0f);
        EXPECT_EQ(music->isPlaying, plays);
        Enter(GameState::Finished);
        game.RunFor(1.1f);
        EXPECT_FALSE(game.RunUntil([&] { return a->IsPlaying() || b->IsPlaying(); }, 3.0f));
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(RaceMusic, ASecondPlayerDestroysItsObject) {
    StartRace(InOrder);
    const Ref<SceneObject> second = World::Create("Second");
    second->Add<RaceMusicManager>();
    game.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(RaceMusicManager::Instance(), music);
}

}  // namespace
