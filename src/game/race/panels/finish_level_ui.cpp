/*
 * Fills the level-complete panel and carries out its three buttons. UpdateUI runs whenever the
 * component is enabled and takes the race from ProgressionManager, or straight from the scene's
 * clock and respawn script when there is no manager, so the race must be recorded before the panel
 * appears. The best records come from DataManager, which by then holds that race too. The storage
 * line is worked out again each frame, the rest once per showing. The next-level button and its
 * click handler both go through NextMap.
 */
#include "game/race/panels/finish_level_ui.h"

#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/player/leaderboard/leaderboard_manager.h"
#include "game/player/save/data_manager.h"
#include "game/race/finish/race_finish_handler.h"
#include "game/race/hud/race_timer_ui.h"
#include "game/race/panels/leave_race.h"
#include "game/race/progression/level_after.h"
#include "game/race/progression/progression_manager.h"
#include "game/race/track/respawn_script.h"

using namespace Engine;
using Velmora::Managers::LeaderboardManager;

namespace Corvane {
namespace {

// LatestCompletion fills this by position, so the order of the fields matters. Its fallback gives
// two values and leaves isNewBest false.
struct Completion {
    float time = 0.0f;  ///< Seconds; 0 when no clock ran.
    int respawns = 0;
    bool isNewBest = false;
};

Completion LatestCompletion() {
    if (const auto progression = ProgressionManager::Instance()) {
        return {progression->LastCompletionTime(), progression->LastRespawnCount(),
                progression->WasNewBest()};
    }
    // The HUD is hidden once the race is finished and the clock with it, so a search of active
    // objects alone would miss it.
    const auto clock = World::Find<RaceTimerUI>(Search::IncludeInactive);
    const auto respawn = World::Find<RespawnScript>();
    return {clock ? clock->CurrentTime() : 0.0f, respawn ? respawn->RespawnCount() : 0};
}

/// Nothing after the last level, or in a scene that is not in the catalogue.
ProgressionManager::Map NextMap() {
    const int level = CurrentLevelNumber();
    // Instance() needs no check here: without a manager CurrentLevelNumber gives -1 and the
    // look-up is skipped. In a catalogue of 1 to 6, level 3 gives the map numbered 4 and level 6
    // gives nothing.
    return level >= 1 ? ProgressionManager::Instance()->GetMapData(LevelAfter(level)) : nullptr;
}

}  // namespace

void FinishLevelUI::Describe(Type<FinishLevelUI>& type) {
    type.Heading("UI References");
    type.Field("timeText", &FinishLevelUI::timeText);
    type.Field("respawnText", &FinishLevelUI::respawnText);
    type.Field("bestTimeText", &FinishLevelUI::bestTimeText);
    type.Field("bestRespawnsText", &FinishLevelUI::bestRespawnsText);
    type.Field("newBestIndicator", &FinishLevelUI::newBestIndicator);
    type.Field("restartButton", &FinishLevelUI::restartButton);
    type.Field("menuButton", &FinishLevelUI::menuButton);
    type.Field("nextLevelButton", &FinishLevelUI::nextLevelButton);
    type.Field("storageText", &FinishLevelUI::storageText);
    type.Heading("Settings");
    type.Field("menuSceneName", &FinishLevelUI::menuSceneName);
}

void FinishLevelUI::OnFirstFrame() {
    // Any button may be left unset. Subscribing here rather than in OnEnabled keeps a second
    // showing from subscribing again.
    if (restartButton) restartButton->onClick.Subscribe(this, &FinishLevelUI::OnRestartClicked);
    if (menuButton) menuButton->onClick.Subscribe(this, &FinishLevelUI::OnMenuClicked);
    if (nextLevelButton) nextLevelButton->onClick.Subscribe(this, &FinishLevelUI::OnNextLevelClicked);
}

void FinishLevelUI::UpdateUI() {
    // The same -1 that GetBestTime gives for a level without a record, so a race without a clock
    // and a missing best time are formatted alike, and neither passes for a time of zero.
    constexpr float NoTime = -1.0f;
    const Completion completion = LatestCompletion();
    if (timeText)
        timeText->SetText("Time: " +
                          DataManager::FormatTime(completion.time > 0.0f ? completion.time : NoTime));
    if (respawnText) respawnText->SetText("Respawns: {0}", completion.respawns);
    UpdateBestRecords();
    if (newBestIndicator) newBestIndicator->SetActive(completion.isNewBest);
    UpdateNextLevelButton();
    UpdateStorageText();
}

// Says only what will come true: what is not saved is tried again every few seconds, and what is not
// sent goes with the next score or synchronisation, except a record that the service will never take.
void FinishLevelUI::UpdateStorageText() {
    if (!storageText) return;
    const auto data = DataManager::Instance();
    const auto boards = LeaderboardManager::Instance();
    // The order decides which message wins when several hold: progress that is neither stored nor
    // sent reads "Not saved yet". A manager that is absent counts as having nothing to report.
    if (data && data->HasUnstoredChanges()) {
        storageText->SetText("Not saved yet, trying again");
    } else if (data && data->IsTooLargeToSend()) {
        storageText->SetText("Saved here only, too large to send");
    } else if ((data && data->HasUnsentChanges()) || (boards && boards->HasUnsentScores())) {
        storageText->SetText("Not sent yet, will retry later");
    } else {
        // Setting the empty text matters, since this runs each frame and must wipe a message that
        // no longer holds.
        storageText->SetText("");
    }
}

void FinishLevelUI::UpdateBestRecords() {
    const auto data = DataManager::Instance();
    const int level = data ? CurrentLevelNumber() : -1;
    // Without saved data or a catalogued level, both labels keep the text they had.
    if (level < 1) return;

    const GameSaveData& record = data->CurrentData();
    if (bestTimeText)
        bestTimeText->SetText("Best Time: " + DataManager::FormatTime(record.GetBestTime(level)));
    if (bestRespawnsText) {
        const int best = record.GetBestRespawns(level);
        // A best of 0 is a real record, a run without respawns, so the test is for 0 or more; -1
        // means no record and shows the dashes.
        bestRespawnsText->SetText(best >= 0 ? "Best Respawns: {0}" : "Best Respawns: --", best);
    }
}

void FinishLevelUI::UpdateNextLevelButton() {
    if (!nextLevelButton) return;
    const auto next = NextMap();
    // Finishing level 3 raises the highest unlocked level to 4, so the button for map 4 shows. The
    // catalogue is asked first because the unlock test goes by the save record alone, which can
    // name a level that does not exist.
    nextLevelButton->Object().SetActive(next &&
                                        ProgressionManager::Instance()->IsLevelUnlocked(next->mapNumber));
}

void FinishLevelUI::OnRestartClicked() {
    RestartRace();
}

void FinishLevelUI::OnMenuClicked() {
    // Turns the menu to the level after the finished one, where the pause panel picks the level
    // being left. It must come before the load, which takes the scene away.
    if (const int level = CurrentLevelNumber(); level >= 1) SelectLevelOnMenu(LevelAfter(level));
    if (const auto handler = World::Find<RaceFinishHandler>()) {
        // Its fade runs on game time, which a pop-up over the finished race stops.
        Time::SetScale(1.0f);
        handler->LoadMenu();
    } else {
        LeaveFor(menuSceneName);
    }
}

void FinishLevelUI::OnNextLevelClicked() {
    // Looks the map up afresh instead of keeping the one found when the panel was filled. The
    // unlock is not tested again, since the button is hidden for a locked level.
    if (const auto next = NextMap()) LeaveFor(next->sceneName);
}

}  // namespace Corvane
