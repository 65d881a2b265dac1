/*
 * Pairs the objects of the loaded scene with the places in the scene's JSON where their edits go.
 * The scene file is read again into blueprints, the entries written in that file are noted by
 * address, and the blueprint tree is then walked in step with the live hierarchy. Child indices
 * must therefore match on both sides.
 */
#include "editor/document/scene_map.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/scene/assets/assets.h"
#include "engine/scene/files/blueprint.h"
#include "engine/scene/world.h"

namespace Editor {

using namespace Engine;

namespace {

class Mapper {
public:
    void AddRoot(const Blueprint& root, std::size_t index) {
        NoteEntries(*root.entries.back().json, JsonPath{"objects", index});
        Add(root, World::Top().Child(static_cast<int>(index)), {}, {});
    }

    std::vector<MappedObject> objects;

private:
    void NoteEntries(const Json& entry, const JsonPath& path) {
        // The key is the address of the JSON node, so the blueprints have to outlive the mapper.
        entryPaths_[&entry] = path;
        if (entry.contains("overrides")) {
            for (const auto& item : entry["overrides"].items())
                NoteEntries(item.value(), path / "overrides" / item.key());
        }
        if (!entry.contains("children")) return;
        for (std::size_t i = 0; i < entry["children"].size(); ++i)
            NoteEntries(entry["children"][i], path / "children" / i);
    }

    /// `placer` is the nearest entry above in the scene's own file, and `names` lead from there to here.
    void Add(const Blueprint& blueprint, SceneObject& object, JsonPath placer, std::string names) {
        // A blueprint whose last entry stands in the scene's file becomes the new placer; others
        // keep the one above and lengthen `names`. A part Wheel under Body in the template of root
        // 0 gets the path objects, 0, overrides, "Body/Wheel".
        if (const auto own = entryPaths_.find(blueprint.entries.back().json.get());
            own != entryPaths_.end()) {
            placer = own->second;
            names.clear();
        }
        objects.push_back({object, names.empty() ? placer : placer / "overrides" / names});
        for (std::size_t i = 0; i < blueprint.children.size(); ++i) {
            const Blueprint& child = blueprint.children[i];
            Add(child, object.Child(static_cast<int>(i)), placer,
                names.empty() ? child.name : names + "/" + child.name);
        }
    }

    std::map<const Json*, JsonPath> entryPaths_;
};

}  // namespace

std::vector<MappedObject> MapScene(const std::string& file) {
    const std::vector<Blueprint> roots = ReadSceneFile(Assets::Folders(), file);
    Mapper mapper;
    for (std::size_t i = 0; i < roots.size(); ++i) mapper.AddRoot(roots[i], i);
    // A plain return would copy the vector, since a member is not moved implicitly.
    return std::move(mapper.objects);
}

}  // namespace Editor
