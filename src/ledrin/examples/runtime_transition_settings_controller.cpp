/*
 * Connects UI controls to a settings asset and to the page manager's default transition. On the
 * first frame the drop-downs are filled, each control is set to the present value, and a listener
 * is attached that writes later changes straight back. The navigation button is brought into line
 * at the end and again after each change of the default transition.
 */
#include "ledrin/examples/runtime_transition_settings_controller.h"

#include "ledrin/core/page_manager.h"

namespace Ledrin::Example {

using namespace Core;
using namespace Engine;

namespace {

template <NamedEnum E>
void ListValues(Ref<DropDown> dropdown) {
    // Options are replaced, not appended, so filling again on each edit does not repeat them. An
    // option's index serves as the enumerator's value, which holds only while the names keep the
    // enum's order.
    if (dropdown) dropdown->options.assign(NamesOf<E>.begin(), NamesOf<E>.end());
}

}  // namespace

void RuntimeTransitionSettingsController::Describe(Type<RuntimeTransitionSettingsController>& type) {
    using Self = RuntimeTransitionSettingsController;
    type.Heading("Settings to Edit");
    type.Field("transitionSettings", &Self::transitionSettings);
    type.Field("navigationButton", &Self::navigationButton);
    type.Heading("UI Elements");
    type.Field("durationSlider", &Self::durationSlider);
    type.Field("delaySlider", &Self::delaySlider);
    type.Field("easeTypeDropdown", &Self::easeTypeDropdown);
    type.Field("transitionTypeDropdown", &Self::transitionTypeDropdown);
    type.Field("disablePageOnCompleteToggle", &Self::disablePageOnCompleteToggle);
}

void RuntimeTransitionSettingsController::OnEdited() {
    FillDropdowns();
    UpdateNavigationButton();
}

void RuntimeTransitionSettingsController::OnFirstFrame() {
    // Without a settings asset nothing is bound, not even the drop-down for the default
    // transition.
    if (!transitionSettings) return;
    // The options must be in place before the binding below selects one of them by index.
    FillDropdowns();
    BindSettings();
    BindDefaultTransition();
    UpdateNavigationButton();
}

void RuntimeTransitionSettingsController::FillDropdowns() {
    ListValues<EaseType>(easeTypeDropdown);
    ListValues<TransitionType>(transitionTypeDropdown);
}

void RuntimeTransitionSettingsController::BindSettings() {
    // Assets are read-only so that no user surprises another. Here reaching the others is the point.
    const auto asset = std::const_pointer_cast<PageTransitionSettings>(transitionSettings);
    // Each listener holds its own copy of the asset pointer, which keeps the asset alive as long
    // as the listener.
    Bind(durationSlider, asset->Duration(), [asset](float seconds) { asset->SetDuration(seconds); });
    Bind(delaySlider, asset->Delay(), [asset](float seconds) { asset->SetDelay(seconds); });
    // The index is cast straight to the enum: choosing the third entry gives 2, which is
    // EaseOutQuad.
    Bind(easeTypeDropdown, static_cast<int>(asset->EaseType()),
         [asset](int index) { asset->SetEaseType(static_cast<EaseType>(index)); });
    Bind(disablePageOnCompleteToggle, asset->ManagePageActivity(),
         [asset](bool isOn) { asset->SetManagePageActivity(isOn); });
}

void RuntimeTransitionSettingsController::BindDefaultTransition() {
    const Ref<PageManager> manager = PageManager::Instance();
    if (!manager) return;
    Bind(transitionTypeDropdown, static_cast<int>(manager->DefaultTransitionType()), [=, this](int index) {
        // The manager is captured as a reference that can go empty, so it is tested on each
        // change; this listener may outlast it.
        if (manager) manager->SetDefaultTransitionType(static_cast<TransitionType>(index));
        UpdateNavigationButton();
    });
}

void RuntimeTransitionSettingsController::UpdateNavigationButton() {
    const Ref<PageManager> manager = PageManager::Instance();
    // Reads the default back from the manager, so the button shows what the manager holds and not
    // what the drop-down sent.
    if (manager && navigationButton) navigationButton->SetTransitionType(manager->DefaultTransitionType());
}

void RuntimeTransitionSettingsController::Bind(Ref<Slider> slider, float value,
                                               std::function<void(float)> write) {
    // A control left unassigned is skipped, and its setting simply cannot be edited from the UI.
    if (!slider) return;
    slider->SetValue(value);
    slider->onValueChanged.Subscribe(this, std::move(write));
}

void RuntimeTransitionSettingsController::Bind(Ref<DropDown> dropdown, int index,
                                               std::function<void(int)> write) {
    if (!dropdown) return;
    dropdown->SetValue(index);
    dropdown->onValueChanged.Subscribe(this, std::move(write));
}

void RuntimeTransitionSettingsController::Bind(Ref<Toggle> toggle, bool isOn,
                                               std::function<void(bool)> write) {
    if (!toggle) return;
    toggle->SetOn(isOn);
    toggle->onValueChanged.Subscribe(this, std::move(write));
}

}  // namespace Ledrin::Example
