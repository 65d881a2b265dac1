#pragma once

#include <string>

#include "engine/core/ref.h"

namespace Engine {
class LayoutRect;
class SceneObject;
}  // namespace Engine

namespace Ledrin::Core {

/// What a component implements to be navigated to. Pages are compared by identity.
class IPage {
public:
    virtual ~IPage() = default;

    /// What the transitions move, scale and fade.
    virtual Engine::Ref<Engine::LayoutRect> PageRect() const = 0;
    /// Its name is the page's name.
    virtual Engine::SceneObject& PageHost() const = 0;
    virtual bool IsActive() const = 0;

    // Sent at the start and the end of a navigation; not for a page that is set at once.
    virtual void OnPageWillAppear() = 0;
    virtual void OnPageDidAppear() = 0;
    virtual void OnPageWillDisappear() = 0;
    virtual void OnPageDidDisappear() = 0;
};

/// A destroyed page reads as no page.
using PageRef = Engine::Ref<IPage>;

/// "None" for no page.
std::string PageName(PageRef page);

}  // namespace Ledrin::Core
