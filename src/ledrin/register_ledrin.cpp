/*
 * Makes the framework's components and assets known to the engine's type registry, and has the
 * cached tween settings dropped at start-up.
 */
#include "ledrin/register_ledrin.h"

#include "ledrin/core/page_manager.h"
#include "ledrin/examples/page_manager_example.h"
#include "ledrin/examples/runtime_transition_settings_controller.h"
#include "ledrin/integrations/builtin_tween_system.h"
#include "ledrin/integrations/package_tween_system.h"
#include "ledrin/integrations/tween_settings.h"
#include "ledrin/integrations/tween_system_selector.h"
#include "ledrin/simulator_device_setup.h"
#include "ledrin/utilities/back_navigation_button.h"
#include "ledrin/utilities/ledrin_debugger.h"
#include "ledrin/utilities/page_event_reactor.h"
#include "ledrin/utilities/page_navigation_button.h"

namespace Ledrin {

void RegisterLedrin(Engine::TypeRegistry& types) {
    using namespace Integrations;
    using namespace Utilities;

    // The transitions are in none of these lists, because TransitionFactory makes and holds them
    // itself.
    types.Add<Core::Page, Core::PageManager, Core::PageTransitionSettings>();
    types.Add<BuiltinTweenSystem, PackageTweenSystem, TweenSettings, TweenSystemSelector>();
    types.Add<BackNavigationButton, PageNavigationButton, PageEventReactor, LedrinDebugger>();
    types.Add<Examples::PageManagerExample, Example::RuntimeTransitionSettingsController>();
    types.Add<SimulatorDeviceSetup>();
    // The asset reference is static and would outlive a run within the same process; once it is
    // dropped, the next Instance call loads the asset again.
    types.AddStartUpHook(&TweenSettings::ForgetInstance);
}

}  // namespace Ledrin
