#include "game/register_game.h"

#include "ledrin/register_ledrin.h"

void RegisterGame(Engine::TypeRegistry& types) {
    Ledrin::RegisterLedrin(types);
}
