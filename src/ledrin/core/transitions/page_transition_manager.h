#pragma once

#include <memory>

#include "ledrin/core/configuration/transition_settings_manager.h"
#include "ledrin/core/transitions/i_page_transition_manager.h"
#include "ledrin/transitions/transition_factory.h"

namespace Ledrin::Core {

/// Must be held by a shared_ptr: a running change keeps it, and so its transitions, alive to the end
/// even if the page manager replaces it or goes.
class PageTransitionManager final : public IPageTransitionManager,
                                    public std::enable_shared_from_this<PageTransitionManager> {
public:
    /// Adds the tween engine to `parent`. Without a settings record it uses the defaults, silently.
    PageTransitionManager(Engine::Ref<TransitionSettingsManager> transitionSettingsManager,
                          Engine::SceneObject& parent, bool debugMode);

    bool IsTransitioning() const override { return _isTransitioning; }
    void PerformTransition(PageRef fromPage, PageRef toPage, TransitionType transitionType,
                           Callback onComplete) override;
    void PerformInstantTransition(PageRef fromPage, PageRef toPage, Callback onComplete) override;

private:
    SettingsRef SettingsFor(TransitionType transitionType) const;
    void OnTransitionCompleteInternal(PageRef fromPage, PageRef toPage, const Callback& onComplete,
                                      TransitionType transitionType);
    static void ManagePageVisibility(RectRef page, bool shouldBeVisible, const ITransitionSettings& settings);

    Transitions::TransitionFactory transitionFactory;
    Engine::Ref<TransitionSettingsManager> transitionSettingsManager;
    bool debugMode;
    SettingsRef fallbackSettings;
    bool _isTransitioning = false;
};

}  // namespace Ledrin::Core
