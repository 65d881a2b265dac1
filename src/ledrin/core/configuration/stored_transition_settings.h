/*
 * Implements the whole settings interface over public fields, so that a derived class adds only
 * what sets it apart. Getters read the fields at each call, so a change made through a setter
 * shows at once to whoever shares the object. Setters store what they get, without a range check.
 */
#pragma once

#include "ledrin/core/configuration/i_transition_settings.h"

namespace Ledrin::Core {

/// The values and defaults that the settings asset and its run-time stand-in share.
class StoredTransitionSettings : public ITransitionSettings {
public:
    float duration = 0.3f;
    float delay = 0.0f;
    Core::EaseType easeType = Core::EaseType::EaseInOutQuad;
    Engine::Curve easingCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    // With these defaults a transition switches the pages' objects on and off but leaves opacity
    // values and sibling order alone.
    bool managePageActivity = true;
    bool manageAlpha = false;
    bool manageInteractable = false;
    bool manageBlocksRaycasts = false;
    bool manageSiblingOrder = false;

    float Duration() const override { return duration; }
    float Delay() const override { return delay; }
    const Engine::Curve& EasingCurve() const override { return easingCurve; }
    bool ManagePageActivity() const override { return managePageActivity; }
    // The qualifier is needed: inside the class this method's name hides the enum's.
    Core::EaseType EaseType() const override { return easeType; }
    bool ManageAlpha() const override { return manageAlpha; }
    bool ManageInteractable() const override { return manageInteractable; }
    bool ManageBlocksRaycasts() const override { return manageBlocksRaycasts; }
    bool ManageSiblingOrder() const override { return manageSiblingOrder; }

    void SetDuration(float seconds) { duration = seconds; }
    void SetDelay(float seconds) { delay = seconds; }
    void SetManagePageActivity(bool manage) { managePageActivity = manage; }
    void SetEaseType(Core::EaseType type) { easeType = type; }
    void SetManageAlpha(bool manage) { manageAlpha = manage; }
    void SetManageInteractable(bool manage) { manageInteractable = manage; }
    void SetManageBlocksRaycasts(bool manage) { manageBlocksRaycasts = manage; }
    void SetManageSiblingOrder(bool manage) { manageSiblingOrder = manage; }

protected:
    // Nothing is left pure virtual here, so the protected constructor is what keeps the class from
    // being created on its own.
    StoredTransitionSettings() = default;
};

}  // namespace Ledrin::Core
