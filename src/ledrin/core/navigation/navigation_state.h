#pragma once

#include "ledrin/core/pages/i_page.h"
#include "ledrin/core/transitions/transition_type.h"

namespace Ledrin::Core {

/// One entry of the history: the page to go back to, and how.
struct NavigationState {
    PageRef Page;
    Core::TransitionType TransitionType = Core::TransitionType::Default;
};

}  // namespace Ledrin::Core
