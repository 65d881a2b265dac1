#include "game/register_game.h"

#include "game/player/register_player.h"
#include "game/vehicle/register_vehicle.h"
#include "ledrin/register_ledrin.h"

void RegisterGame(Engine::TypeRegistry& types) {
    RegisterVehicle(types);
    Ledrin::RegisterLedrin(types);
    RegisterPlayer(types);
}
