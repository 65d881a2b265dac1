#pragma once

#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

/// How files refer to objects: "Wheel", "Car/Wheels/Wheel", "." or "../Wheel".
///
/// A path that begins with a name means the nearest object that fits: the search takes in the referring
/// object's own branch first, then its parent's, and so on up to the scene, and within a branch the
/// shallowest fit. So a template's references stay inside each copy of it.
class ObjectPath {
public:
    /// Throws a ContentError when nothing fits, or two objects fit equally well.
    static SceneObject& Resolve(const SceneObject& from, std::string_view path);

private:
    using Objects = std::vector<const SceneObject*>;

    static const SceneObject* Follow(const SceneObject* object, std::string_view path);
    static Objects ShallowestFits(const SceneObject& branch, const SceneObject* searched,
                                  std::string_view path);
};

}  // namespace Engine
