/*
 * Holds the page events as function-local statics, each built on first use and shared by its
 * callers.
 */
#include "ledrin/core/pages/page_events.h"

namespace Ledrin::Core {

using namespace Engine;

Event<const std::string&, const std::string&>& PageEvents::OnPageTransition() {
    static Event<const std::string&, const std::string&> event;
    return event;
}

Event<>& PageEvents::OnNavigateBack() {
    static Event<> event;
    return event;
}

}  // namespace Ledrin::Core
