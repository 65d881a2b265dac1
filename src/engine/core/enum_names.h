#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Engine {

/// An enumeration counting up from 0 that has, beside it (as a friend, for a nested one):
///
///     constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }
template <class E>
concept NamedEnum = requires(E value) {
    EnumNames(value);
};

/// Empty for a value outside the enumeration.
template <NamedEnum E>
std::string_view NameOf(E value) {
    constexpr auto names = EnumNames(E{});
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "";
}

template <NamedEnum E>
std::optional<E> EnumNamed(std::string_view name) {
    constexpr auto names = EnumNames(E{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (name == names[index]) return static_cast<E>(index);
    }
    return std::nullopt;
}

}  // namespace Engine
