/*
 * Adds the types of a race to the engine's type registry, grouped by concern: flow and countdown,
 * track, finish, HUD, panels, music and progression. The same call hands the registry a start-up
 * hook, so whoever registers the race's types need not know of its static state. RegisterGame runs
 * it after the vehicle and player registrations.
 */
#include "game/race/register_race.h"

#include "game/race/countdown/countdown_animator.h"
#include "game/race/countdown/race_countdown_manager.h"
#include "game/race/finish/race_finish_car_freezer.h"
#include "game/race/finish/race_finish_cinematic.h"
#include "game/race/finish/race_finish_handler.h"
#include "game/race/game_manager.h"
#include "game/race/hud/gear_ui.h"
#include "game/race/hud/race_progress_ui.h"
#include "game/race/hud/race_timer_ui.h"
#include "game/race/hud/respawn_button_ui.h"
#include "game/race/hud/speedometer_ui.h"
#include "game/race/music/race_music_manager.h"
#include "game/race/panels/finish_level_ui.h"
#include "game/race/panels/pause_menu_ui.h"
#include "game/race/panels/ui_state_manager.h"
#include "game/race/progression/progression_manager.h"
#include "game/race/track/checkpoint.h"
#include "game/race/track/death_zone.h"
#include "game/race/track/finish_line.h"
#include "game/race/track/obstacle_collision.h"
#include "game/race/track/respawn_script.h"

void RegisterRace(Engine::TypeRegistry& types) {
    using namespace Corvane;
    types.Add<GameManager, RaceCountdownManager, CountdownAnimator>();
    types.Add<RespawnScript, Checkpoint, DeathZone, FinishLine, ObstacleCollision>();
    types.Add<RaceFinishHandler, RaceFinishCarFreezer, RaceFinishCinematic>();
    types.Add<RaceTimerUI, SpeedometerUI, GearUI, RaceProgressUI, RespawnButtonUI>();
    types.Add<UIStateManager, PauseMenuUI, FinishLevelUI>();
    types.Add<RaceMusicManager>();
    // MapData comes from the menu's namespace but is registered here, beside ProgressionManager.
    types.Add<ProgressionManager, Velmora::Menu::MapData>();
    // Passes the function itself, so nothing is reset at this point.
    types.AddStartUpHook(GameManager::ResetStatics);
}
