#include "game/register_game.h"

void RegisterGame([[maybe_unused]] Engine::TypeRegistry& types) {}
