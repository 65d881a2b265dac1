/*
 * Turns a stored blueprint into objects, and builds one sample at construction.
 */
#include "engine/scene/assets/template.h"

#include "engine/scene/files/blueprint.h"
#include "engine/scene/files/scene_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// Members initialise in declaration order, so blueprint_ is set before Build() reads it for
// sample_.
Template::Template(Blueprint blueprint)
    : blueprint_(std::make_unique<const Blueprint>(std::move(blueprint))), sample_(Build()) {}

Template::~Template() = default;

std::unique_ptr<SceneObject> Template::Build() const {
    return SceneBuilder::Build({blueprint_.get(), 1});
}

}  // namespace Engine
