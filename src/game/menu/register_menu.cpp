/*
 * Enters the menu's component types in the engine's type registry and adds two start-up hooks. The
 * types are grouped by area: loading, main menu and maps, boards, settings, and notices about
 * saving.
 */
#include "game/menu/register_menu.h"

#include "engine/tween/tweens.h"
#include "game/menu/boards/leaderboard_controller.h"
#include "game/menu/boards/leaderboard_pre_loader.h"
#include "game/menu/boards/leaderboard_score_entry.h"
#include "game/menu/boards/leaderboard_ui.h"
#include "game/menu/loading/game_scene_manager.h"
#include "game/menu/loading/loading_bar.h"
#include "game/menu/loading/loading_screen_manager.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/maps/map_button.h"
#include "game/menu/maps/map_scroll_item.h"
#include "game/menu/maps/map_selection_controller.h"
#include "game/menu/maps/map_selection_manager.h"
#include "game/menu/quit_notice_ui.h"
#include "game/menu/save_warning_ui.h"
#include "game/menu/settings/graphic_quality_button.h"
#include "game/menu/settings/settings_ui.h"

void RegisterMenu(Engine::TypeRegistry& types) {
    using namespace Velmora::Menu;
    using namespace Velmora::UI;
    // A new menu component needs both its header above and its name in one of these lists, or this
    // function will not register it.
    types.Add<LoadingScreenManager, LoadingBar, GameSceneManager>();
    types.Add<MainMenuManager, MapSelectionManager, MapSelectionController, MapScrollItem, MapButton>();
    types.Add<LeaderboardUI, LeaderboardScoreEntry, LeaderboardController, LeaderboardPreLoader>();
    types.Add<SettingsUI, GraphicQualityButton>();
    types.Add<QuitNoticeUI, SaveWarningUI>();
    // The hooks are handed over as functions and not called here; they run when the registry runs
    // its start-up hooks.
    types.AddStartUpHook(LoadingScreenManager::ResetStatics);
    types.AddStartUpHook(Engine::Tweens::KillAll);
}
