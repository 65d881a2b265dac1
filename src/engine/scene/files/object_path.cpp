/*
 * Finds the one object that a written path means. A path that starts with a dot is walked step by
 * step from the given object. Any other is searched for, first in that object's own branch and
 * then in that of each parent in turn, until one has a fit. An object without a parent is never
 * the result.
 */
#include "engine/scene/files/object_path.h"

#include <algorithm>
#include <utility>

#include "engine/scene/files/content_error.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

std::pair<std::string_view, std::string_view> SplitFirstStep(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

SceneObject& ObjectPath::Resolve(const SceneObject& from, std::string_view path) {
    Objects fits;
    if (path.starts_with('.')) {
        if (const SceneObject* found = Follow(&from, path); found && found->parent_) fits.push_back(found);
    } else if (!path.empty()) {
        const SceneObject* searched = nullptr;
        // `searched` is the branch finished in the round before, so each wider search skips it.
        for (const SceneObject* branch = &from; branch && fits.empty(); branch = branch->parent_) {
            fits = ShallowestFits(*branch, std::exchange(searched, branch), path);
        }
    }
    if (fits.empty()) throw ContentError("there is no object '{}'", path);
    if (fits.size() > 1)
        throw ContentError("'{}' could be '{}' or '{}'", path, fits[0]->Path(), fits[1]->Path());
    // Going through the parent turns the const object into one that can be changed, which is why a
    // fit needs a parent.
    return fits[0]->parent_->Child(fits[0]->SiblingIndex());
}

const SceneObject* ObjectPath::Follow(const SceneObject* object, std::string_view path) {
    if (!object || path.empty()) return object;
    const auto steps = SplitFirstStep(path);
    if (steps.first == ".") return Follow(object, steps.second);
    if (steps.first == "..") return Follow(object->parent_, steps.second);

    const auto child =
        std::ranges::find_if(object->children_, [&](const auto& c) { return c->name == steps.first; });
    return child == object->children_.end() ? nullptr : Follow(child->get(), steps.second);
}

ObjectPath::Objects ObjectPath::ShallowestFits(const SceneObject& branch, const SceneObject* searched,
                                               std::string_view path) {
    const auto [name, rest] = SplitFirstStep(path);
    Objects fits;
    // Goes one level deeper each round and stops after the first level with a fit. For 'Arm/Hand',
    // an 'Arm' without a child 'Hand' is no fit, so the search goes on.
    for (Objects level{&branch}; fits.empty() && !level.empty();) {
        for (const SceneObject* object : std::exchange(level, {})) {
            const SceneObject* end = object->name == name ? Follow(object, rest) : nullptr;
            if (end && end->parent_) fits.push_back(end);
            for (const auto& child : object->children_) {
                if (child.get() != searched) level.push_back(child.get());
            }
        }
    }
    return fits;
}

}  // namespace Engine
