/*
 * Fills the type registry by running each module's registration in turn, from the vehicle to the
 * tutorial; the editor's tools have their own call, RegisterTools.
 */
#include "game/register_game.h"

#include "game/menu/register_menu.h"
#include "game/player/register_player.h"
#include "game/race/register_race.h"
#include "game/tutorial/register_tutorial.h"
#include "game/vehicle/register_vehicle.h"
#include "ledrin/register_ledrin.h"

void RegisterGame(Engine::TypeRegistry& types) {
    RegisterVehicle(types);
    Ledrin::RegisterLedrin(types);
    RegisterPlayer(types);
    RegisterRace(types);
    RegisterMenu(types);
    RegisterTutorial(types);
}
