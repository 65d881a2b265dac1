#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// With its namespaces, joined by dots: "Velmora.Menu.MapData".
std::string FullTypeName(const std::type_info& type);

/// Without its namespaces: "MapData".
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Engine
