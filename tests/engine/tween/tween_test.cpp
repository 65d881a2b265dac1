/*
 * Moves a plain float on a component with tweens, lets simulated time pass and compares the value
 * with what linear motion gives by then. Dial serves as target and owner, and its routine shows
 * when waiting on a tween ends. A fixture object is built per test, so no dial carries over. The
 * easing test needs no world and probes the curves directly.
 */
#include "engine/tween/tween.h"

#include "engine/core/enum_names.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweens.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

struct Dial : Component {
    Routine Await(Tween tween) {
        co_await tween;
        hasWaited = true;
    }

    Tween To(float end, float seconds) {
        return Tween::To(*this, &Dial::value, end, seconds).WithEase(Ease::Linear);
    }

    float value = 0.0f;
    bool hasWaited = false;
};

struct Tweening : Test {
    static Dial& NewDial() { return World::Create("Dial").Add<Dial>(); }

    // Must stay declared before dial: members are initialised in this order, and dial's
    // initialiser already creates an object in the world.
    Testing::Harness game;
    Dial& dial = NewDial();
};

TEST_F(Tweening, ASequenceAppendsJoinsAndLetsARoutineWaitForIt) {
    Dial& other = NewDial();
    float valueAtCallback = 0;
    // Joined tweens start together: dial runs from 0 to 1 s, other from 0 to 2 s. The callback
    // comes at 2 s, the delay lasts until 3 s, and dial goes from 1 to 3 by 4 s, so it is at 2
    // after 3.5 s.
    const Tween sequence = Tween::Sequence(dial)
                               .Append(dial.To(1, 1))
                               .Join(other.To(4, 2))
                               .AppendCallback([&] { valueAtCallback = other.value; })
                               .Append(dial.To(3, 1).WithDelay(1));
    dial.StartRoutine(dial.Await(sequence));

    game.RunFor(1);
    EXPECT_EQ(dial.value, 1);
    EXPECT_NEAR(other.value, 2, 1e-4);
    game.RunFor(2.5f);
    EXPECT_EQ(valueAtCallback, 4);
    EXPECT_NEAR(dial.value, 2, 1e-4);
    EXPECT_FALSE(dial.hasWaited);
    game.RunFor(0.5f);
    EXPECT_EQ(dial.value, 3);
    EXPECT_TRUE(dial.hasWaited);
}

TEST_F(Tweening, LoopsRunOnRealTimeWhileTheGameStands) {
    Time::SetScale(0);
    dial.To(1, 1);
    const std::pair<Loop, float> cases[] = {
        {Loop::Restart, 0.2f}, {Loop::BackAndForth, 0.8f}, {Loop::Incremental, 1.2f}};
    // At 1.2 s a one-second tween is 0.2 into its second round: Restart gives 0.2, BackAndForth 1
    // - 0.2 and Incremental 1 + 0.2.
    for (const auto& [loop, expected] : cases) {
        Dial& looping = NewDial();
        looping.To(1, 1).Looping(loop).OnRealTime();
        game.RunFor(1.2f);
        EXPECT_NEAR(looping.value, expected, 1e-4);
    }
    EXPECT_EQ(dial.value, 0);

    Dial& pulse = NewDial();
    // One round lasts 2 s, so 5.2 s is 1.2 s into the third, where the value has come down from 1
    // to 0.8.
    Tween::Sequence(pulse).Append(pulse.To(1, 1)).Append(pulse.To(0, 1)).Looping(Loop::Restart).OnRealTime();
    game.RunFor(5.2f);
    EXPECT_NEAR(pulse.value, 0.8f, 1e-4);
}

TEST_F(Tweening, TargetsAndOwnersMayDieFirstAndKillingSkipsTheCompletion) {
    int completions = 0;
    const auto count = [&] { ++completions; };
    Dial& doomed = NewDial();
    const Tween killed = dial.To(9, 1).OnComplete(&dial, count);
    dial.StartRoutine(dial.Await(killed));
    Tween::Sequence(NewDial()).Append(doomed.To(1, 1).OnComplete(&dial, count));
    TweenScale(doomed.Object(), Vec3(2), 1).OnComplete(&dial, count);
    NewDial().To(1, 1).OnComplete(&doomed, count);
    // Runs at 0.5 s, halfway through the others: dial stops at 4.5 of 9, and doomed goes as target
    // of two tweens and as owner of another's completion.
    Tween::Interval(NewDial(), 0.5f).OnComplete(&dial, [&] {
        Tweens::Kill(dial);
        doomed.Object().Destroy();
    });

    game.RunFor(2);
    EXPECT_NEAR(dial.value, 4.5f, 1e-3);
    EXPECT_EQ(completions, 0);
    // A killed tween skips its completion but still releases the routine that waits for it.
    EXPECT_TRUE(dial.hasWaited);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Tweening, OneThatCompletesWithoutItsTargetDoesSoOnceItIsGone) {
    std::string completions;
    Dial& doomed = NewDial();
    doomed.To(1, 1).CompletesWithoutTarget().OnComplete(&dial, [&] { completions += "gone "; });
    doomed.To(1, 1).OnComplete(&dial, [&] { completions += "dropped "; });
    dial.To(1, 1).CompletesWithoutTarget().OnComplete(&dial, [&] { completions += "done"; });
    game.RunFor(0.5f);
    doomed.Object().Destroy();
    game.Step();
    game.Step();
    EXPECT_EQ(completions, "gone ");
    game.RunFor(0.6f);
    EXPECT_EQ(completions, "gone done");
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (const char* name : EnumNames(Ease{})) {
        const Ease ease = *EnumNamed<Ease>(name);
        // Neighbouring samples may differ by 0.02 at most, which a jump anywhere on the curve
        // would exceed.
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.02f) << name << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.05f);
}

}  // namespace
