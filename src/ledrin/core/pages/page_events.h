#pragma once

#include <string>

#include "engine/core/event.h"

namespace Ledrin::Core {

/// For scripts that hold no reference to the page manager. Lives for the whole run.
class PageEvents {
public:
    PageEvents() = delete;

    /// The names of the page left and the page entered. Raised twice for each navigation.
    static Engine::Event<const std::string&, const std::string&>& OnPageTransition();
    static Engine::Event<>& OnNavigateBack();

    static void NotifyPageTransition(const std::string& fromPage, const std::string& toPage) {
        OnPageTransition().Raise(fromPage, toPage);
    }

    /// The scene's page manager, if there is one, answers with its NavigateBack.
    static void RequestNavigateBack() { OnNavigateBack().Raise(); }
};

}  // namespace Ledrin::Core
