/*
 * Builds nested menus from slash-separated paths and gives back the type that was clicked. The
 * public functions choose which registered types are offered, and Pick draws them level by level.
 */
#include "editor/view/type_menu.h"

#include <map>

#include <imgui.h>

#include "engine/scene/types/type_registry.h"

namespace Editor {

using namespace Engine;

namespace {

using TypesByPath = std::map<std::string, const TypeInfo*>;

const TypeInfo* Pick(const TypesByPath& types) {
    std::map<std::string, TypesByPath> submenus;
    TypesByPath entries;
    for (const auto& [path, type] : types) {
        // "A/B/C" goes into submenu "A" as "B/C", which the recursion splits again. Without a
        // slash, npos + 1 wraps to 0 and the whole path is the title.
        const std::size_t slash = path.find('/');
        (slash == std::string::npos ? entries : submenus[path.substr(0, slash)])[path.substr(slash + 1)] =
            type;
    }

    const TypeInfo* picked = nullptr;
    for (const auto& [title, inner] : submenus) {
        if (!ImGui::BeginMenu(title.c_str())) continue;
        // Null from one submenu must not wipe out a pick made in another.
        if (const TypeInfo* type = Pick(inner)) picked = type;
        ImGui::EndMenu();
    }
    for (const auto& [title, type] : entries) {
        if (ImGui::MenuItem(title.c_str())) picked = type;
    }
    return picked;
}

}  // namespace

const TypeInfo* PickComponentType() {
    TypesByPath types;
    for (const auto& [name, type] : TypeRegistry::All()) {
        // A component without a menu path is listed at the top level under its name. Of two types
        // with one path, the later replaces the earlier.
        if (type->newComponent) types[type->menuPath.empty() ? type->name : type->menuPath] = type;
    }
    return Pick(types);
}

const TypeInfo* PickAssetType() {
    TypesByPath types;
    for (const auto& [name, type] : TypeRegistry::All()) {
        // Unlike components, assets without a menu path are left out.
        if (type->newAsset && !type->menuPath.empty()) types[type->menuPath] = type;
    }
    return Pick(types);
}

}  // namespace Editor
