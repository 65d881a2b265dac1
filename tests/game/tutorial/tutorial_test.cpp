/*
 * Checks how a pop-up starts, holds the race, highlights elements and ends, in a scene with a
 * trigger, the two managers and a small screen but no car. Load builds that scene, and the trigger
 * is then fired by hand through TryStartTutorial or by itself, depending on its type. A start sets
 * the time scale to 0, so the slide and the closing have to go on without game time. The end, by
 * itself or through EndTutorial, returns the race to Racing at scale 1.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"
#include "game/race/game_manager.h"
#include "game/race/register_race.h"
#include "game/tutorial/register_tutorial.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_trigger.h"
#include "game/tutorial/tutorial_ui_element.h"
#include "support/harness.h"
#include "support/matchers.h"

using namespace Engine;

namespace {

class Tutorial : public Test {
protected:
    /// The trigger's first frame comes before the state machine's when `isTriggerFirst`.
    void Load(std::string_view data, std::string_view when = "OnZoneEnter", bool isTriggerFirst = false) {
        const std::string trigger = fmt::format(
            R"({{"name": "Trigger", "components": {{"TutorialTrigger": {{"triggerType": "{}", "tutorialData": {{{}}}}}}}}})",
            when, data);
        // Holds two objects already joined by a comma, so it can be put before or after the
        // trigger in the list.
        const std::string race = R"({"name": "Race", "components": {"GameManager": {}}},
            {"name": "Tutor", "components": {"TutorialManager": {"tutorialVisual": "Panel"}}})";
        game.LoadObjects(fmt::format("[{}, {}, {}]", isTriggerFirst ? trigger : race,
                                     isTriggerFirst ? race : trigger, Screen));
    }

    void TriggerWhileRacing(std::string_view data) {
        Load(data);
        // Gives the managers their first frame before the trigger is fired.
        game.Step();
        game.Find<TutorialTrigger>().TryStartTutorial();
    }

    static GameState State() { return GameManager::Instance()->CurrentState(); }
    TutorialUIElement& Pedal() const { return game.Get<TutorialUIElement>("Pedal"); }

    // Twin shares its ID with Pedal but starts inactive, so it stays unregistered until a test
    // activates it. Pedal has a scale of 2 and no red, so a highlight that restored a scale of 1
    // or left its colour behind would be noticed.
    static constexpr std::string_view Screen =
        R"({"name": "Screen", "components": {"Canvas": {}}, "children": [
        {"name": "Panel", "components": {"LayoutRect": {"size": [600, 400]}, "Label": {},
            "TutorialVisual": {"titleText": ".", "slideDirection": "Bottom"}}},
        {"name": "Pedal", "scale": [2, 2, 1], "components": {
            "Image": {"color": "#0000ff"}, "TutorialUIElement": {"elementID": "Pedal"}}},
        {"name": "Twin", "active": false, "components": {"TutorialUIElement": {"elementID": "Pedal"}}}]})";

    Testing::Harness game{{RegisterRace, RegisterTutorial}};
};

TEST_F(Tutorial, HoldsTheRaceForThePopUpAndHighlightsWhatItNames) {
    TriggerWhileRacing(R"("title": "Drive", "highlightElementIDs": ["", "Horn", "Pedal"])");
    // Real time, because game time stands still while the pop-up is up.
    const double start = Time::RealNow();
    EXPECT_EQ(Time::Scale(), 0);
    game.Step();
    // The panel slides in from below: it starts at -500 and is at its place within the next
    // second.
    EXPECT_EQ(game.Get<LayoutRect>("Panel").anchoredPosition, Vec2(0, -500));

    game.RunFor(1);
    EXPECT_EQ(game.Get<LayoutRect>("Panel").anchoredPosition, Vec2());
    EXPECT_EQ(game.Get<Label>("Panel").text, "Drive");
    EXPECT_TRUE(Pedal().IsHighlighting());

    ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Racing; }));
    // The whole pop-up, from the trigger to racing again, takes 4.5 seconds with the default
    // duration.
    EXPECT_NEAR(Time::RealNow() - start, 4.5, 0.1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.Object("Panel").IsActive());
    EXPECT_FALSE(Pedal().IsHighlighting());
    // The empty ID is passed over without a warning, the unknown one gives the only warning, and
    // neither keeps Pedal, the last in the list, from being highlighted.
    EXPECT_THAT(game.Warnings(),
                ElementsAre("[TutorialManager] Element with ID 'Horn' not found in registered elements."));
}

TEST_F(Tutorial, ARefusedTriggerCountsAsFiredAndEndTutorialStopsASlide) {
    Load("");
    game.Step();
    // Started past the trigger, so that the trigger finds a tutorial already in progress.
    TutorialManager::Instance()->StartTutorial(std::make_shared<TutorialData>());
    game.Find<TutorialTrigger>().TryStartTutorial();
    EXPECT_THAT(game.Warnings(), ElementsAre("[TutorialManager] Tutorial already in progress."));

    // Short enough for the panel to be still on its way in when the tutorial is ended.
    game.RunFor(0.2f);
    TutorialManager::Instance()->EndTutorial();
    // The refused attempt has used the trigger up, so this call starts nothing and the race is
    // still on a second later.
    game.Find<TutorialTrigger>().TryStartTutorial();
    game.RunFor(1);
    EXPECT_EQ(State(), GameState::Racing);
    EXPECT_FALSE(game.Object("Panel").IsActive());
}

TEST_F(Tutorial, APopUpWithoutAutoCloseStaysUpUntilEndTutorial) {
    TriggerWhileRacing(R"("autoClose": false, "highlightElementIDs": ["Pedal"])");
    // More than twice the 4.5 seconds after which a pop-up with default settings has closed
    // itself.
    game.RunFor(10);
    EXPECT_EQ(State(), GameState::Tutorial);
    EXPECT_TRUE(game.Object("Panel").IsActive());
    EXPECT_TRUE(Pedal().IsHighlighting());

    TutorialManager::Instance()->EndTutorial();
    EXPECT_EQ(State(), GameState::Racing);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.Object("Panel").IsActive());
    EXPECT_FALSE(Pedal().IsHighlighting());
}

TEST_F(Tutorial, HoweverEarlyItStartsTheRaceRunsAfterIt) {
    // The start type is tried with the trigger's first frame on either side of the state
    // machine's, as the state machine must not overwrite a tutorial that began before it.
    const std::pair<const char*, bool> cases[] = {
        {"WhenActivated", false}, {"OnStart", true}, {"OnStart", false}};
    for (const auto& [when, isTriggerFirst] : cases) {
        Load("", when, isTriggerFirst);
        game.RunFor(2);
        EXPECT_EQ(State(), GameState::Tutorial) << when;
        EXPECT_TRUE(game.Object("Panel").IsActive());

        // The looks at 2 and at 6 seconds lie on both sides of the 4.5 seconds that a pop-up
        // lasts.
        game.RunFor(4);
        EXPECT_EQ(State(), GameState::Racing) << when;
    }
}

TEST_F(Tutorial, EachHighlightPeaksEveryRoundAndRestoresTheLook) {
    using Type = TutorialUIElement::HighlightType;
    // The look expected at the peak. Scales include Pedal's own 2, so 2.4 is a growth by a fifth
    // and 2.2 by a tenth.
    struct Peak {
        Type type;
        float seconds, opacity, scale, red;
    };
    Load("");
    const auto expectLook = [&](float opacity, float scale, float red) {
        EXPECT_NEAR(game.Get<OpacityGroup>("Pedal").opacity, opacity, 0.01f);
        EXPECT_NEAR(game.Object("Pedal").LocalScale().x, scale, 0.01f);
        EXPECT_NEAR(game.Get<Image>("Pedal").color.r, red, 0.01f);
    };
    Pedal().StartHighlight();
    for (const Peak& peak : {Peak{Type::Flicker, 0.5f, 0.2f, 2, 0}, Peak{Type::SizePulse, 0.5f, 1, 2.4f, 0},
                             Peak{Type::ColorPulse, 0.5f, 1, 2, 1}, Peak{Type::Glow, 0.3f, 0.7f, 2.2f, 0}}) {
        Pedal().SetHighlightType(peak.type);
        // Changing the type puts the original look back at once, without a frame in between, so no
        // peak carries over into the next type.
        expectLook(1, 2, 0);
        // Three times `seconds`, so 1.5 s for most types and 0.9 s for Glow, which is past the
        // first peak and shows that it comes again.
        game.RunFor(3 * peak.seconds);
        expectLook(peak.opacity, peak.scale, peak.red);
    }
    // The highlight is not stopped first: disabling the element must restore the look by itself.
    Pedal().SetEnabled(false);
    game.Step();
    expectLook(1, 2, 0);
}

TEST_F(Tutorial, ADuplicateIdIsRefusedAndTakesTheFirstWithItWhenItGoes) {
    Load("");
    game.Object("Twin").SetActive(true);
    game.Object("Twin").SetActive(false);
    // The number of registered elements is read from the line that this writes to the log.
    TutorialManager::Instance()->DebugListRegisteredElements();
    EXPECT_THAT(game.Warnings(),
                ElementsAre("[TutorialManager] Element with ID 'Pedal' is already registered."));
    EXPECT_EQ(game.log.Count("Registered Elements Count: 0"), 1);
}

}  // namespace
