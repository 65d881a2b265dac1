#pragma once

#include <memory>

#include "engine/scene/assets/asset.h"

namespace Engine {

class SceneObject;
struct Blueprint;

/// An object and its children, kept in a file for World::Copy to make copies of.
class Template final : public Asset {
public:
    /// Throws a ContentError unless a copy can be built, so that copying never fails later.
    explicit Template(Blueprint blueprint);
    ~Template() override;

    /// A holder, outside the world, whose one child is a fresh copy.
    std::unique_ptr<SceneObject> Build() const;

private:
    std::unique_ptr<const Blueprint> blueprint_;
    std::unique_ptr<const SceneObject> sample_;  ///< Keeps the assets that a copy needs loaded.
};

}  // namespace Engine
