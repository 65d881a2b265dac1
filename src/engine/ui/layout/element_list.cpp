/*
 * Flattens the trees of the canvases into one list in drawing order, which then answers what a
 * pointer hits and what is covered. Rebuild arranges first, because arrangers set the opacities
 * and places that Collect reads. Collect walks down by value: each child starts from a copy of its
 * parent's element and so inherits opacity, clip, owner and scroll view. As later elements lie on
 * top, Hit searches from the back and IsCovered looks only beyond an element's own branch.
 */
#include "engine/ui/layout/element_list.h"

#include <algorithm>

#include "engine/scene/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/widget.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {
namespace {

template <class T>
T* Running(const SceneObject& object) {
    T* component = object.Get<T>().Get();
    return component && component->IsRunning() ? component : nullptr;
}

/// A canvas within a canvas is a tree of its own.
bool BelongsToParentsTree(const SceneObject& child) {
    return child.IsActive() && !child.IsDoomed() && !child.Get<Canvas>();
}

void ArrangeBranch(const SceneObject& object) {
    object.Notify<IArranger>([](IArranger& arranger) { arranger.Arrange(); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (BelongsToParentsTree(object.Child(i))) ArrangeBranch(object.Child(i));
    }
}

void ApplyGroup(Element& element) {
    const OpacityGroup* group = Running<OpacityGroup>(*element.object);
    if (!group) return;
    // Multiplies down the tree: a group at 0.5 within one at 0.5 shows at 0.25. The flags below
    // only ever turn off, so a child cannot undo its parent.
    element.opacity *= Clamp01(group->opacity);
    element.interactable &= group->interactable;
    element.letsRaycastsIn &= group->blocksRaycasts;
}

void FindComponents(Element& element) {
    SceneObject& object = *element.object;
    element.image = Running<Image>(object);
    element.label = Running<Label>(object);
    element.widget = Running<Widget>(object);
    // Without a control of its own the element keeps the inherited owner, so a click on a button's
    // caption counts for the button.
    if (element.widget) element.owner = element.widget;

    ScrollView* scrollView = Running<ScrollView>(object);
    if (scrollView) element.scrollView = scrollView;

    const bool receives =
        element.widget || object.Get<IPointerDownHandler>() || object.Get<IPointerUpHandler>();
    if (receives) element.receiver = &object;

    const bool isSolid = receives || scrollView || (element.image && element.image->blocksRaycasts);
    element.blocksRaycasts = isSolid && element.letsRaycastsIn;
}

/// A badge, such as a lock on a button or a card, lies over a control without taking it out of reach.
bool IsBadgeOn(const Element& above, const Element& below) {
    const auto area = [](const Placement& placement) {
        return std::abs(glm::determinant(placement.axes)) * placement.size.x * placement.size.y;
    };
    // The determinant scales the area by the axes. A lock of 40 by 40 covers 1600, less than half
    // of a 200 by 60 button's 12000, so it is a badge. Hit makes no such exception.
    return area(above.placement) < 0.5f * area(below.placement);
}

bool ClipsChildren(const Element& element) {
    const Ref<LayoutRect> rect = element.object->Get<LayoutRect>();
    return (rect && rect->clipsChildren) || Running<ScrollView>(*element.object);
}

}  // namespace

void ElementList::Add(Canvas& canvas) {
    canvases_.emplace_back(canvas);
}

void ElementList::Remove(Canvas& canvas) {
    std::erase(canvases_, Ref(&canvas));
}

void ElementList::Arrange() const {
    for (const Ref<Canvas>& canvas : canvases_) ArrangeBranch(canvas->Object());
}

void ElementList::Rebuild() {
    Arrange();
    SortCanvases();
    elements_.clear();
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas->IsRunning()) Collect(canvas->Object(), Placement::OfCanvas(), {});
    }
}

void ElementList::SortCanvases() {
    // By insertion, which keeps equals in their order without the buffer that stable_sort allocates.
    const auto order = [](const Ref<Canvas>& canvas) { return canvas->sortOrder; };
    for (auto next = canvases_.begin(); next != canvases_.end(); ++next) {
        // Moves each canvas behind the last one that is not greater: with orders 0, 5, 5, 2, the 2
        // goes between the 0 and the first 5.
        std::rotate(std::ranges::upper_bound(canvases_.begin(), next, order(*next), {}, order), next,
                    next + 1);
    }
}

void ElementList::Collect(SceneObject& object, const Placement& placement, Element element) {
    element.object = &object;
    element.placement = placement;
    ApplyGroup(element);
    // Drops the whole branch, so what is fully transparent neither blocks a pointer nor takes the
    // focus.
    if (element.opacity == 0.0f) return;
    FindComponents(element);
    // An index, since the children's push_back may move the elements and leave a reference
    // dangling.
    const std::size_t index = elements_.size();
    elements_.push_back(element);

    // Follows the push_back so that only the children are clipped by this rectangle, not the
    // element itself.
    if (ClipsChildren(element)) element.clip = element.clip.Within(placement.Extent());
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (BelongsToParentsTree(child)) Collect(child, placement.OfChild(child), element);
    }
    // With two childless children, an element at 5 leaves the list 8 long, which gives 3.
    elements_[index].branchSize = elements_.size() - index;
}

const Element* ElementList::Hit(Vec2 pixel) const {
    const auto modal = std::ranges::find_if(
        elements_, [](const Element& element) { return element.widget && element.widget->HoldsAllInput(); });
    // Taken wherever the pixel is, even outside its rectangle. If its groups are not interactable,
    // the usual search decides.
    if (modal != elements_.end() && modal->interactable) return &*modal;

    const auto top = std::find_if(elements_.rbegin(), elements_.rend(),
                                  [&](const Element& element) { return element.Blocks(pixel); });
    return top != elements_.rend() ? &*top : nullptr;
}

bool ElementList::IsCovered(const Element& element) const {
    const Vec2 centre = element.placement.Centre();
    if (!element.clip.Contains(centre)) return true;

    // What is still sliding in counts as lying at the screen's edge, so a full-screen shield covers it too.
    const Vec2 pixel = glm::clamp(centre, Vec2(1.0f), Vec2(Display::Size() - 1));
    // Skips the branch by pointer arithmetic, so the element has to be the one in this list, not a
    // copy.
    return std::any_of(
        &element + element.branchSize, elements_.data() + elements_.size(),
        [&](const Element& above) { return above.Blocks(pixel) && !IsBadgeOn(above, element); });
}

}  // namespace Engine
