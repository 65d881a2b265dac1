
/*
 * Checks when coroutines started on a component resume, and what ends them. An actor's routines
 * leave their traces in a step counter and an end flag, which the tests read after running the
 * game for a set time. The routine's owner and the component that runs it may differ, and several
 * tests turn on which of the two goes away.
 */
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

struct Actor : Component {
    // Counts before it waits, so steps is one more than the number of resumptions. It has no end
    // of its own.
    Routine Count(Wait wait) {
        while (true) {
            ++steps;
            co_await wait;
        }
    }

    Routine Await(Routine nested) {
        co_await std::move(nested);
        hasEnded = true;
    }

    Routine StopEverything() {
        co_await NextFrame();
        // The routine stops itself too, but runs on to its next co_await; hasEnded stays false
        // because nothing resumes it there.
        StopAllRoutines();
        co_await NextFrame();
        hasEnded = true;
    }

    Routine Stumble() {
        co_await NextFrame();
        Ref<SceneObject>()->Destroy();
    }

    int steps = 0;
    bool hasEnded = false;
};

struct Routines : Test {
    static Actor& NewActor() { return World::Create("Actor").Add<Actor>(); }

    Testing::Harness game;
    // Must stay below game: members are initialised in order, and an actor needs the harness's
    // world.
    Actor& actor = NewActor();
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndEachWaitKeepsItsOwnClock) {
    // One real second is 50 frames but half a game second: 25 physics steps, 5 waits of 0.1 game
    // seconds, 10 of 0.1 real ones.
    Time::SetScale(0.5f);
    const std::pair<Wait, int> cases[] = {{NextFrame(), 50},
                                          {NextPhysicsStep(), 25},
                                          {GameSeconds(0.1f), 5},
                                          {RealSeconds(0.1f), 10},
                                          {GameSeconds(0), 50}};
    for (const auto& [wait, resumptions] : cases) {
        Actor& counter = NewActor();
        counter.StartRoutine(counter.Count(wait));
        EXPECT_EQ(counter.steps, 1);
        game.RunFor(1);
        EXPECT_EQ(counter.steps, 1 + resumptions);
    }
}

TEST_F(Routines, DeactivatingEndsThemButSwitchingOffDoesNotAndDelayedCallsOutlastBoth) {
    const RunningRoutine routine = actor.StartRoutine(actor.Count(NextFrame()));
    actor.CallLater(0.5f, [&] { actor.hasEnded = true; });
    actor.SetEnabled(false);
    game.Step();
    EXPECT_EQ(actor.steps, 2);

    actor.Object().SetActive(false);
    actor.Object().SetActive(true);
    game.RunFor(1);
    EXPECT_EQ(actor.steps, 2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(actor.hasEnded);
}

TEST_F(Routines, OneMayStopItselfAndItsSiblingsInMidStep) {
    actor.StartRoutine(actor.StopEverything());
    // Started second, so the stopper resumes first in the next frame and the count stays at its
    // first step.
    actor.StartRoutine(actor.Count(NextFrame()));
    game.RunFor(1);
    EXPECT_EQ(actor.steps, 1);
    EXPECT_FALSE(actor.hasEnded);
}

TEST_F(Routines, ABorrowedRoutineEndsWithItsOwnerAndTheWaitingOneGoesOn) {
    Actor& lender = NewActor();
    // The lender owns the nested routine and actor runs it. Destroying the lender ends the 100
    // second wait early, and Await continues as if it had finished.
    actor.StartRoutine(actor.Await(lender.Count(GameSeconds(100))));
    game.Step();
    EXPECT_FALSE(actor.hasEnded);

    lender.Destroy();
    game.RunFor(0.1f);
    EXPECT_TRUE(actor.hasEnded);
}

TEST_F(Routines, PendingWorkDiesWithItsRunnerAndLeavesNothingBehind) {
    const std::size_t before = Tracked::LiveCount();
    Actor& runner = NewActor();
    runner.StartRoutine(actor.Count(NextFrame()));
    runner.CallLater(0.5f, [&] { actor.hasEnded = true; });
    runner.Object().Destroy();
    game.RunFor(1);

    // Destruction waits for the end of the frame, so the routine still gets one resumption after
    // its first step.
    EXPECT_EQ(actor.steps, 2);
    EXPECT_FALSE(actor.hasEnded);
    EXPECT_EQ(Tracked::LiveCount(), before);
}

TEST_F(Routines, AFailureEndsTheWholeRoutineWithOneError) {
    actor.StartRoutine(actor.Await(actor.Stumble()));
    game.RunFor(1);
    EXPECT_FALSE(actor.hasEnded);
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("Actor on 'Actor'")));
}

}  // namespace
