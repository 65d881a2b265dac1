#pragma once

#include "engine/core/curve.h"
#include "ledrin/core/transitions/ease_type.h"

namespace Ledrin::Integrations {

/// The built-in engine's curve for an ease, from (0, 0) to (1, 1); a straight line for one without a shape.
Engine::Curve BuiltinCurve(Core::EaseType easeType);

}  // namespace Ledrin::Integrations
