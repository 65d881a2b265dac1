/*
 * Reads scene and template files into blueprints by recursion. ReadObject() first takes over the
 * whole blueprint of the template that an object names, then Apply() adds the object's own entry,
 * overrides and children on top. One BlueprintReader serves a whole scene, so its roots share the
 * parsed documents and one object count. Nested Within() calls put the way to a fault into its
 * message.
 */
#include "engine/scene/files/blueprint.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/scene/files/content_error.h"

namespace Engine {
namespace {

/// A few templates that each hold several of the next could otherwise fill the memory.
constexpr int MostObjects = 100'000;

// Walks a path such as 'Arm/Hand' one step per call: it finds 'Arm' among the children, then calls
// itself with 'Hand'. With several children of one name, the first is taken.
Blueprint& Descendant(Blueprint& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(root.children, path.substr(0, slash), &Blueprint::name);
    if (child == root.children.end())
        throw ContentError("'{}' has no child '{}'", root.name, path.substr(0, slash));
    return slash == std::string_view::npos ? *child : Descendant(*child, path.substr(slash + 1));
}

class BlueprintReader {
public:
    explicit BlueprintReader(const AssetFolders& folders) : folders_(folders) {}

    Blueprint ReadTemplate(const std::string& path) {
        // open_ holds the templates now being read, so if A holds B and B holds A, the second
        // request for A throws instead of recursing without end.
        if (std::ranges::count(open_, path) > 0) throw ContentError("'{}' contains itself", path);
        // The reference stays valid through the recursion below, since adding to a std::map moves
        // no existing entry.
        auto& document = documents_[path];
        if (!document) document = ReadJsonFile(folders_, path);

        open_.push_back(path);
        Blueprint root = Within([&] { return path; }, [&] { return ReadObject({path, document}); });
        open_.pop_back();
        return root;
    }

    Blueprint ReadObject(const Blueprint::Entry& entry) {
        if (++objectCount_ > MostObjects) throw ContentError("more than {} objects", MostObjects);
        const Json& json = ExpectObject(*entry.json);
        std::string name;
        // Read ahead of the rest, so that errors from the template and the children can name the
        // object.
        WithField(json, "name", [&](const Json& value) { name = AsText(value); });

        return Within([&] { return fmt::format("object '{}'", name); },
                      [&] {
                          Blueprint object;
                          WithField(json, "template",
                                    [&](const Json& path) { object = ReadTemplate(AsText(path)); });
                          if (!name.empty()) object.name = name;
                          if (object.name.empty()) throw ContentError("field 'name': is required");
                          Apply(entry, object);
                          return object;
                      });
    }

    // The new pointer shares ownership of the whole document but points at `inner`, so an entry
    // keeps its file's JSON alive.
    static Blueprint::Entry Inside(const Blueprint::Entry& entry, const Json& inner) {
        return {entry.file, {entry.json, &inner}};
    }

private:
    template <class Read>
    static void WithField(const Json& json, const char* field, Read&& read) {
        if (json.contains(field))
            Within([&] { return fmt::format("field '{}'", field); }, [&] { read(json[field]); });
    }

    void Apply(const Blueprint::Entry& entry, Blueprint& object) {
        const Json& json = *entry.json;
        object.entries.push_back(entry);
        // Runs before this entry's own children are added, so a path here cannot lead to one of
        // those.
        WithField(json, "overrides", [&](const Json& overrides) {
            for (const auto& item : ExpectObject(overrides).items()) {
                if (ExpectObject(item.value()).contains("name") || item.value().contains("template")) {
                    throw ContentError("'{}' cannot be given another name or template", item.key());
                }
                Apply(Inside(entry, item.value()), Descendant(object, item.key()));
            }
        });
        // Only the list itself is checked under the field's name; a fault inside a child is
        // reported under that child's name.
        WithField(json, "children", ExpectList);
        if (!json.contains("children")) return;
        for (const Json& child : json["children"])
            object.children.push_back(ReadObject(Inside(entry, child)));
    }

    const AssetFolders& folders_;
    std::map<std::string, std::shared_ptr<const Json>> documents_;
    std::vector<std::string> open_;
    int objectCount_ = 0;
};

const Json& RootsOf(const Json& scene) {
    for (const auto& item : ExpectObject(scene).items()) {
        if (item.key() != "objects") throw ContentError("field '{}': a scene has only 'objects'", item.key());
    }
    if (!scene.contains("objects")) throw ContentError("field 'objects': is required");
    return ExpectList(scene["objects"]);
}

}  // namespace

std::vector<Blueprint> ReadSceneFile(const AssetFolders& folders, const std::string& path,
                                     const std::function<void(float)>& onProgress) {
    // Stays outside Within(), as ReadJsonFile() already puts the path in front of a parsing or
    // reading error.
    const Blueprint::Entry scene{path, ReadJsonFile(folders, path)};
    return Within(
        [&] { return path; },
        [&] {
            BlueprintReader reader(folders);
            std::vector<Blueprint> roots;
            const Json& objects = RootsOf(*scene.json);
            for (const Json& object : objects) {
                roots.push_back(reader.ReadObject(BlueprintReader::Inside(scene, object)));
                // With four roots the calls get 0.25, 0.5, 0.75 and 1; an empty scene makes none.
                if (onProgress)
                    onProgress(static_cast<float>(roots.size()) / static_cast<float>(objects.size()));
            }
            return roots;
        });
}

Blueprint ReadTemplateFile(const AssetFolders& folders, const std::string& path) {
    return BlueprintReader(folders).ReadTemplate(path);
}

}  // namespace Engine
