#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "ledrin/core/transitions/ease_type.h"

namespace Ledrin::Core {

/// How a transition is timed, and what it does to the page that it shows and the one that it hides.
class ITransitionSettings {
public:
    virtual ~ITransitionSettings() = default;

    /// Seconds that each page's animation takes, and waits before it starts.
    virtual float Duration() const = 0;
    virtual float Delay() const = 0;
    /// From (0, 0) to (1, 1); used when the ease is Custom.
    virtual const Engine::Curve& EasingCurve() const = 0;
    /// Activates the shown page's object and deactivates the hidden one's.
    virtual bool ManagePageActivity() const = 0;
    virtual Core::EaseType EaseType() const = 0;

    // Each turns that value of the opacity group on for the shown page and off for the hidden one.
    virtual bool ManageAlpha() const = 0;
    virtual bool ManageInteractable() const = 0;
    virtual bool ManageBlocksRaycasts() const = 0;

    /// Draws the shown page over its siblings and the hidden one under them.
    virtual bool ManageSiblingOrder() const = 0;
};

using SettingsRef = std::shared_ptr<const ITransitionSettings>;

}  // namespace Ledrin::Core
