/*
 * Turns a runtime type name into a readable one with dots, keeping the raw name if demangling
 * fails.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.erase(at, 1)[at] = '.';
    return name;
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

}  // namespace Engine
