/*
 * Changes the settings on their screen and checks what it shows against what is applied and
 * stored. The fixture leaves two changes unsaved, the volume and High, and each test goes on from
 * there with the screen's own buttons.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "game/menu/menu_fixture.h"
#include "game/player/settings_manager.h"
#include "support/failing_writes.h"

using namespace Engine;

namespace {

class SettingsScreen : public MenuTest {
protected:
    SettingsScreen() {
        OpenMenu();
        Click("OpenSettings");
        game.Get<Slider>("MusicSlider").SetValue(0.125f);
        Click("High");
    }

    /// The music volume's text and the quality that cannot be pressed.
    std::string Shown() const {
        std::string shown = Text("MusicValue");
        for (const char* quality : {"Low", "Medium", "High"}) {
            if (!game.Get<Button>(quality).interactable) shown += fmt::format(" {}", quality);
        }
        return shown;
    }
};

TEST_F(SettingsScreen, DiscardGoesBackToWhatIsAppliedAndResetToTheDefaultsWithoutApplyingThem) {
    // 0.125 is 12.5 %, shown without the fraction.
    EXPECT_EQ(Shown(), "12% High");
    Click("Discard");
    EXPECT_EQ(Shown(), "70% Medium");

    Click("Low");
    Click("Save");
    Click("Reset");
    Click("Settings/Card/Close");
    // Shown directly and not by OpenSettings, which brings back the applied settings, as the end
    // of this test checks, and would hide what Reset left.
    game.Object("Settings").SetActive(true);
    EXPECT_EQ(Shown(), "70% Medium");
    EXPECT_EQ(SettingsManager::Instance()->GetGraphicsQuality(), GraphicsQuality::Low);

    Click("Settings/Card/Close");
    Click("OpenSettings");
    EXPECT_EQ(Shown(), "70% Low");
}

TEST_F(SettingsScreen, SuccessIsLoggedOnlyWhenTheRecordWasStored) {
    {
        const Testing::FailingWrites fullDisk;
        // Pressed without Click, whose half second of frames would run while writes still fail.
        game.Get<Button>("Save").Press();
    }
    EXPECT_THAT(game.Errors(), SizeIs(1));
    EXPECT_EQ(game.log.Count("Settings saved successfully."), 0);
    // Until the next try has brought what the service may have taken meanwhile to the device.
    game.RunFor(3.5f);
    Click("Save");
    EXPECT_EQ(game.log.Count("[SettingsUI] Settings saved successfully."), 1);
}

}  // namespace
