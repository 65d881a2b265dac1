#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/layout/placement.h"

namespace Engine {

class Canvas;
class Image;
class Label;
class ScrollView;
class Widget;

/// One visible object of a canvas, with what its parents hand down. Good until the end of the frame.
struct Element {
    SceneObject* object = nullptr;
    std::size_t branchSize = 1;  ///< Itself and the elements below it, which follow it in the list.
    Placement placement;
    ScreenRect clip;
    float opacity = 1.0f;
    bool interactable = true;  ///< As far as its groups go.
    bool letsRaycastsIn = true;
    bool blocksRaycasts = false;

    // Its own running components.
    Image* image = nullptr;
    Label* label = nullptr;
    Widget* widget = nullptr;

    // On it or the nearest above it.
    SceneObject* receiver = nullptr;  ///< Has a control or a pointer handler.
    Widget* owner = nullptr;
    ScrollView* scrollView = nullptr;

    bool Blocks(Vec2 pixel) const {
        return blocksRaycasts && clip.Contains(pixel) && placement.Contains(pixel);
    }
};

/// The canvases, and their trees laid flat in drawing order.
class ElementList {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void Arrange() const;

    /// Arranges, then takes stock of what is visible.
    void Rebuild();

    std::span<const Element> All() const { return elements_; }

    /// The topmost that blocks a pointer there, or a control that has all input to itself; null for none.
    const Element* Hit(Vec2 pixel) const;

    /// Its middle is clipped away, or lies under something other than its own children that blocks.
    bool IsCovered(const Element& element) const;

private:
    void SortCanvases();
    void Collect(SceneObject& object, const Placement& placement, Element element);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Element> elements_;
};

}  // namespace Engine
