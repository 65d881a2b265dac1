/*
 * Runs the same requests on the built-in tween engine and on the adapter for the package, and pins
 * down where the two agree and differ. Each finished tween or delay appends its mark to a string,
 * so the string shows which callbacks ran and in what order. Further tests cover the job order of
 * the built-in engine, its curves, and how an engine is chosen.
 */
#include "engine/scene/game_time.h"
#include "ledrin/integrations/builtin_curves.h"
#include "ledrin/integrations/builtin_tween_system.h"
#include "ledrin/integrations/package_tween_system.h"
#include "ledrin/integrations/tween_system_factory.h"
#include "ledrin/integrations/tween_system_selector.h"
#include "pages_harness.h"

namespace Ledrin::Integrations {
namespace {

using namespace Core;
using namespace Engine;
using enum EaseType;

class Tweening : public PagesHarness {
public:
    explicit Tweening(const char* tweenSystem) : PagesHarness({.tweenSystem = tweenSystem}) {}

    Callback Note(char mark) {
        return [this, mark] { calls += mark; };
    }

    ITweenSystem& tweens = Find<ITweenSystem>();
    // Held as references that notice destruction, since a test destroys the component while a
    // tween still uses it.
    Ref<OpacityGroup> group = PageAt("A").OpacityGroup();
    Ref<LayoutRect> rect = PageAt("A").PageRect();
    std::string calls;
};

class BothEngines : public testing::TestWithParam<const char*> {
protected:
    Tweening game{GetParam()};
    // Asks the scene which engine was really created instead of trusting the parameter. It reads
    // game, so it must be declared after it.
    const bool isBuiltIn = game.Object("Manager").Get<BuiltinTweenSystem>().Get() != nullptr;
};

INSTANTIATE_TEST_SUITE_P(TweenSystem, BothEngines, testing::Values("BuiltIn", "PackageTween"),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(BothEngines, ASecondTweenTakesOverFromWhereTheFirstStood) {
    game.tweens.AnimateAlpha(game.group, 0.0f, 1.0f, Custom, {}, game.Note('1'));
    game.RunFor(0.2f);
    game.tweens.AnimateAlpha(game.group, 1.0f, 1.0f, Linear, {}, game.Note('2'));
    game.tweens.AnimateAlpha(nullptr, 1.0f, 0.0f, Linear, {}, game.Note('3'));
    game.RunFor(0.5f);
    // The first tween, linear for want of a curve, stood at 0.8 after 0.2 seconds. Half way from
    // there to 1 is 0.9.
    EXPECT_NEAR(game.Opacity("A"), 0.9f, 1e-4f);
    game.RunFor(0.6f);
    // Neither the replaced tween nor the one without a target calls back.
    EXPECT_EQ(game.calls, "2");
}

TEST_P(BothEngines, OnlyTheAdapterFadesAndMovesAPageAtOnce) {
    game.tweens.AnimateAlpha(game.group, 0.0f, 0.1f, Linear, {}, game.Note('a'));
    game.tweens.AnimateScale(game.rect, Vec3(2), 0.2f, Linear, {}, game.Note('s'));
    game.tweens.AnimatePosition(game.rect, {9, 9}, 0.3f, Linear, {}, game.Note('p'));
    game.tweens.AnimateScale(game.rect, Vec3(2), 0.4f, Linear, {}, game.Note('t'));
    game.RunFor(0.5f);
    // In the built-in engine every new tween on the page replaces the last, whatever it animates.
    // The adapter lets the fade run beside the others, but scale and position share one rect and
    // still replace each other.
    EXPECT_EQ(game.calls, isBuiltIn ? "t" : "at");
}

TEST_P(BothEngines, OnlyTheAdapterOvershoots) {
    game.tweens.AnimatePosition(game.rect, {100, 0}, 1.0f, EaseOutBack, {}, game.Note('p'));
    game.RunFor(0.34f);
    EXPECT_EQ(game.calls, "");
    game.RunFor(0.06f);
    // The built-in engine ends a tween as soon as its curve reaches 1. This curve first does so at
    // about 0.37 of its time, between the two checks, and then rises above 1; the adapter follows
    // it to 1.029 at 0.4.
    EXPECT_EQ(game.calls, isBuiltIn ? "p" : "");
    EXPECT_NEAR(game.Position("A").x, isBuiltIn ? 100.0f : 102.9f, 0.01f);
}

TEST_P(BothEngines, OnlyTheAdaptersDelaysRunWhileTimeStandsStill) {
    Time::SetScale(0.0f);
    game.tweens.Delay(0.5f, game.Note('d'));
    game.tweens.AnimateAlpha(game.group, 0.0f, 0.1f, Linear, {}, game.Note('a'));
    game.RunFor(0.6f);
    // The fade stands still in both engines; only the adapter's delay ignores the time scale.
    EXPECT_EQ(game.calls, isBuiltIn ? "" : "d");
}

TEST_P(BothEngines, ATweenWithoutDurationEndsAtItsFirstStep) {
    game.tweens.AnimateScale(game.rect, Vec3(2), 0.0f, EaseInBounce, {}, game.Note('s'));
    game.Step();
    EXPECT_EQ(game.Scale("A"), 2.0f);
    EXPECT_EQ(game.calls, "s");
}

TEST_P(BothEngines, ACurveThatNeverReachesOneStillEnds) {
    game.tweens.AnimateAlpha(game.group, 0.0f, 0.2f, Custom, Curve::Line(0, 0, 1, 0.5f), game.Note('a'));
    game.RunFor(0.1f);
    // Half way, the curve is at 0.25, and the opacity is 1 - 0.25.
    EXPECT_NEAR(game.Opacity("A"), 0.75f, 1e-4f);
    game.RunFor(0.12f);
    EXPECT_EQ(game.calls, "a");
    // When the time is up, the built-in engine jumps to the target, while the adapter stays where
    // the curve ends.
    EXPECT_EQ(game.Opacity("A"), isBuiltIn ? 0.0f : 0.5f);
}

TEST(BuiltinTweenSystem, CallbacksRunNewestFirstAndMayAddAndRemoveJobs) {
    Tweening game("BuiltIn");
    game.tweens.Delay(0.01f, game.Note('1'));
    game.tweens.AnimateAlpha(game.group, 0.0f, 0.0f, Linear, {}, game.Note('2'));
    // Jobs run newest first, so this one comes before '1'. The scale tween it adds replaces the
    // fade '2' on the same page, which is why '2' never runs and the opacity stays 1, and it waits
    // for the next step itself.
    game.tweens.Delay(0.01f, [&] {
        game.calls += '3';
        game.tweens.AnimateScale(game.rect, Vec3(2), 0.0f, Linear, {}, game.Note('4'));
    });
    // A negative delay calls back at once, within the call.
    game.tweens.Delay(-1.0f, game.Note('0'));
    EXPECT_EQ(game.calls, "0");
    game.Step();
    EXPECT_EQ(game.calls, "031");
    game.Step();
    EXPECT_EQ(game.calls, "0314");
    EXPECT_EQ(game.Opacity("A"), 1.0f);
}

TEST(BuiltinTweenSystem, CallsBackForADestroyedComponentAndForADestroyedObject) {
    Tweening game("BuiltIn");
    game.tweens.AnimateAlpha(game.group, 0.0f, 9.0f, Linear, {}, game.Note('a'));
    game.tweens.AnimateScale(game.PageAt("B").PageRect(), Vec3(2), 0.1f, Linear, {}, game.Note('b'));
    game.group->Destroy();
    game.Object("B").Destroy();
    game.RunFor(0.2f);
    // The fade had 9 seconds to go, yet it calls back within 0.2, because its target is gone. A
    // navigation that waits for the callback can thus go on.
    EXPECT_EQ(game.calls, "ba");
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(BuiltinTweenSystem, CurvesHaveTheirShapes) {
    const struct {
        EaseType ease;
        float time, value;
    } cases[] = {
        {Linear, 0.25f, 0.25f},
        {EaseInQuad, 0.25f, 0.0625f},
        {EaseOutQuad, 0.25f, 0.4375f},
        {EaseInOutQuad, 0.25f, 0.15625f},
        {EaseInCubic, 0.25f, 0.015625f},
        {EaseOutCubic, 0.25f, 0.578125f},
        {EaseInOutCubic, 0.25f, 0.15625f},
        {EaseInSine, 0.2f, 0.048943f},
        {EaseOutSine, 0.025f, 0.024443f},
        {EaseInOutSine, 0.2f, 0.095492f},
        {EaseInBack, 0.2f, -0.046451f},
        {EaseOutBack, 0.8f, 1.046451f},
        {EaseInOutBack, 0.2f, -0.049676f},
        {EaseInBounce, 0.75f, 0.527344f},
        {EaseOutBounce, 0.25f, 0.472656f},
        {EaseInOutBounce, 0.75f, 0.882813f},
        {static_cast<EaseType>(99), 0.25f, 0.25f},
    };
    for (const auto& [ease, time, value] : cases)
        EXPECT_NEAR(BuiltinCurve(ease).Evaluate(time), value, 1e-5f) << NameOf(ease);
}

TEST(PackageTweenSystem, EachEaseMapsToItsNamesake) {
    // Stops before Custom, so an ease added after it would not be tried.
    for (int i = 1; i < static_cast<int>(Custom); ++i) {
        const auto ease = static_cast<EaseType>(i);
        EXPECT_EQ(fmt::format("Ease{}", NameOf(PackageTweenSystem::MapToPackageTweenEase(ease))),
                  NameOf(ease));
    }
}

TEST(TweenSystemFactory, FallsBackToTheBuiltInEngineUnlessASelectorKnowsBetter) {
    PagesHarness game({.tweenSystem = "AltTweenB"});
    EXPECT_TRUE(game.Object("Manager").Get<BuiltinTweenSystem>());
    EXPECT_EQ(TweenSystemFactory::GetAvailableTweenSystem(), "Built-in (AltTweenB not enabled)");

    auto& selector = game.Object("A").Add<TweenSystemSelector>();
    // Must be set before CreateTweenSystem, which acts on it and here overrides the choice in the
    // settings.
    selector.preferredSystem = TweenSystemSelector::TweenSystemType::PackageTween;
    selector.CreateTweenSystem();
    EXPECT_TRUE(game.Object("A").Get<PackageTweenSystem>());
    EXPECT_THAT(game.Warnings(),
                ElementsAre("AltTweenB selected but not enabled. Falling back to Built-in."));
}

TEST(TweenSystemFactory, TakesTheAdapterWhenThereAreNoSettings) {
    Testing::Harness game({&RegisterLedrin},
                          [](RuntimeSettings& settings) { settings.assets.roots.resize(1); });
    EXPECT_TRUE(World::Create("Manager").Add<PageManager>().Object().Get<PackageTweenSystem>());
}

}  // namespace
}  // namespace Ledrin::Integrations
