#pragma once

#include <string_view>

namespace Engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A byte that starts no valid sequence is taken
/// alone, as the replacement character.
char32_t TakeCharacter(std::string_view& utf8);

}  // namespace Engine
