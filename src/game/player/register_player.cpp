/*
 * Makes the player types known to the engine's registry and adds two start-up hooks on
 * SingletonBase, the first for its statics. A type missing from these lists is not registered
 * here.
 */
#include "game/player/register_player.h"

#include "game/player/android_settings.h"
#include "game/player/auth/authentication_manager.h"
#include "game/player/leaderboard/leaderboard_manager.h"
#include "game/player/menu_navigation_manager.h"
#include "game/player/save/data_manager.h"
#include "game/player/settings_manager.h"

void RegisterPlayer(Engine::TypeRegistry& types) {
    types.Add<AndroidSettings, AuthenticationManager, DataManager, SettingsManager>();
    types.Add<Velmora::Managers::LeaderboardManager, Velmora::Managers::MenuNavigationManager>();
    types.AddStartUpHook(&SingletonBase::ResetStatics);
    types.AddStartUpHook(&SingletonBase::ResetOnPlayMode);
}
