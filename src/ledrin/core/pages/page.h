#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ledrin/core/pages/i_page.h"
#include "ledrin/core/transitions/transition_type.h"

namespace Engine {
class OpacityGroup;
}

namespace Ledrin::Core {

/// Makes a UI panel a page, and turns the notifications that it gets into events.
class Page : public Engine::Component, public IPage {
public:
    static void Describe(Engine::Type<Page>& type);

    Engine::Event<PageRef> OnWillAppear;
    Engine::Event<PageRef> OnDidAppear;
    Engine::Event<PageRef> OnWillDisappear;
    Engine::Event<PageRef> OnDidDisappear;

    Engine::Ref<Engine::LayoutRect> PageRect() const override;
    Engine::Ref<Engine::OpacityGroup> OpacityGroup() const;
    Engine::SceneObject& PageHost() const override { return Object(); }

    /// Active in the scene, and not wholly transparent.
    bool IsActive() const override;

    // An override that still wants the event raised calls these.
    void OnPageWillAppear() override { OnWillAppear.Raise(this); }
    void OnPageDidAppear() override { OnDidAppear.Raise(this); }
    void OnPageWillDisappear() override { OnWillDisappear.Raise(this); }
    void OnPageDidDisappear() override { OnDidDisappear.Raise(this); }

    // Do nothing in a scene without a page manager.
    void NavigateTo() { NavigateToWithTransition(TransitionType::Default); }
    void NavigateToWithTransition(TransitionType transition);

protected:
    void OnCreated() override;
    void OnFirstFrame() override { EnsureRegistered(); }
    void OnDestroyed() override;

private:
    void EnsureRegistered();

    mutable Engine::Ref<Engine::LayoutRect> _pageRect;
    mutable Engine::Ref<Engine::OpacityGroup> _opacityGroup;
    bool _isRegistered = false;
};

}  // namespace Ledrin::Core
