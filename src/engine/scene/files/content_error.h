#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace Engine {

/// A fault in a scene, template or asset file.
class ContentError : public std::runtime_error {
public:
    template <class... Args>
    explicit ContentError(fmt::format_string<Args...> format, Args&&... arguments)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(arguments...))) {}
};

/// Runs `read`, and puts what `place` says in front of any ContentError. Nested, these spell out
/// the way to the fault: file, object, component, field.
template <class Place, class Read>
decltype(auto) Within(Place&& place, Read&& read) {
    try {
        return read();
    } catch (const ContentError& error) {
        throw ContentError("{}: {}", place(), error.what());
    }
}

}  // namespace Engine
