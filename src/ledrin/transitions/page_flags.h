#pragma once

#include "engine/ui/opacity_group.h"
#include "ledrin/core/configuration/i_transition_settings.h"

namespace Ledrin::Transitions {

/// Sets those of a page's opacity, interactivity, pointer blocking and drawing order that `settings` manage.
void ApplyPageFlags(Engine::OpacityGroup& group, bool isShown, const Core::ITransitionSettings& settings);

/// The page's group. One that is missing is added, with a warning.
Engine::OpacityGroup& ExpectOpacityGroup(Engine::SceneObject& page);

}  // namespace Ledrin::Transitions
