#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace Engine {

class Component;

/// The constant that a designer gives a wired call. An enumeration's value is given by name.
using ActionArgument = std::variant<std::monostate, bool, float, std::string>;

template <class T>
std::optional<T> ArgumentAs(const ActionArgument& argument) {
    if constexpr (NamedEnum<T>) {
        const auto name = ArgumentAs<std::string>(argument);
        return name ? EnumNamed<T>(*name) : std::nullopt;
    } else if constexpr (std::is_same_v<T, int>) {
        const auto number = ArgumentAs<float>(argument);
        return number ? std::optional(RoundToInt(*number)) : std::nullopt;
    } else {
        const T* value = std::get_if<T>(&argument);
        return value ? std::optional(*value) : std::nullopt;
    }
}

template <class T>
bool Accepts(const ActionArgument& argument) {
    return ArgumentAs<T>(argument).has_value();
}

/// An operation of a component that designers can reach by name.
struct Action {
    std::string name;
    bool (*accepts)(const ActionArgument&) = nullptr;
    std::function<void(Component&, const ActionArgument&)> run;
};

}  // namespace Engine
