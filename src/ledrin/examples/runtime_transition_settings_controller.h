#pragma once

#include "engine/ui/controls/drop_down.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "ledrin/core/configuration/page_transition_settings.h"
#include "ledrin/utilities/page_navigation_button.h"

namespace Ledrin::Example {

/// Lets UI controls, each of them optional, edit a settings asset and the page manager's default
/// transition while the scene runs. The asset's file is left as it is.
class RuntimeTransitionSettingsController final : public Engine::Component {
public:
    static void Describe(Engine::Type<RuntimeTransitionSettingsController>& type);

    Engine::AssetRef<Core::PageTransitionSettings> transitionSettings;
    Engine::Ref<Utilities::PageNavigationButton> navigationButton;  ///< Follows the default transition.
    Engine::Ref<Engine::Slider> durationSlider;
    Engine::Ref<Engine::Slider> delaySlider;
    Engine::Ref<Engine::DropDown> easeTypeDropdown;
    Engine::Ref<Engine::DropDown> transitionTypeDropdown;
    Engine::Ref<Engine::Toggle> disablePageOnCompleteToggle;

    void OnEdited() override;

private:
    void OnFirstFrame() override;
    void FillDropdowns();
    void BindSettings();
    void BindDefaultTransition();
    void UpdateNavigationButton();

    /// Shows `value`, and only then listens, so that showing it writes nothing back.
    void Bind(Engine::Ref<Engine::Slider> slider, float value, std::function<void(float)> write);
    void Bind(Engine::Ref<Engine::DropDown> dropdown, int index, std::function<void(int)> write);
    void Bind(Engine::Ref<Engine::Toggle> toggle, bool isOn, std::function<void(bool)> write);
};

}  // namespace Ledrin::Example
