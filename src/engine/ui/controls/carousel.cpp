/*
 * Turns a ScrollView into a pager. Flings from the view arrive in Snap, which picks a page;
 * GoToPage then sets the view's goal, lays out the pages and reports a change. Since OnFrame goes
 * to the current page again each frame, the goal always returns to a page's resting offset.
 */
#include "engine/ui/controls/carousel.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout_rect.h"

namespace Engine {
namespace {

/// A swipe of this many units turns a page, however wide the pages are.
constexpr float ShortestSwipe = 60.0f;

float WidthOf(const Component& component) {
    return component.Object().Get<LayoutRect>()->Width();
}

}  // namespace

void Carousel::Describe(Type<Carousel>& type) {
    type.Needs<ScrollView>();
    type.RunsInEditor();
    type.Field("pageDistance", &Carousel::pageDistance).Tooltip("Middle to middle; 0 takes the whole width.");
    type.Field("sideScale", &Carousel::sideScale).Range(0, 1).Tooltip("Of the pages beside the middle one.");
    type.Callable("NextPage", &Carousel::NextPage);
    type.Callable("PreviousPage", &Carousel::PreviousPage);
}

int Carousel::PageCount() const {
    return View().content ? View().content->ChildCount() : 0;
}

void Carousel::GoToPage(int index, bool fromPagination) {
    // With no pages the upper bound is -1, and the outer max still gives page 0. The page is set
    // first because RestingOffset reads it.
    const int before = std::exchange(page_, std::max(0, std::min(index, PageCount() - 1)));
    fromPagination ? View().GlideTo(RestingOffset()) : View().JumpTo(RestingOffset());
    Arrange();
    if (page_ != before) onPageChanged.Raise(page_);
}

void Carousel::Arrange() {
    ScrollView& view = View();
    view.direction = Direction::Horizontal;
    if (!view.content) return;

    const float pitch = Pitch();
    LayoutRect& strip = view.content->GetOrAdd<LayoutRect>();
    strip.Pin(1, 0.0f, 0.0f);
    strip.anchorMax.y = 1.0f;
    // Makes the scroll range end at the last page: with a width of 400, a pitch of 300 and 3 pages
    // the strip is 1000 long, which leaves 600 to scroll, the resting offset of page 2.
    strip.size = {WidthOf(*this) + pitch * static_cast<float>(PageCount() - 1), 0.0f};
    view.Arrange();
    for (int i = 0; i < PageCount(); ++i) PlacePage(view.content->Child(i), pitch * static_cast<float>(i));
}

void Carousel::PlacePage(SceneObject& page, float offset) const {
    page.GetOrAdd<LayoutRect>().Pin(0, 0.0f, WidthOf(*this) * 0.5f + offset);
    if (sideScale == 1.0f) return;
    // Full size in the middle, shrinking with the distance to sideScale at one pitch away.
    page.SetLocalScale(Vec3(Blend(1.0f, sideScale, std::abs(offset - View().Offset()) / Pitch())));
}

void Carousel::OnCreated() {
    View().onFlung.Subscribe(this, &Carousel::Snap);
}

void Carousel::OnFrame() {
    // Each frame, since the screen's size and the number of pages can change.
    GoToPage(page_, true);
}

ScrollView& Carousel::View() const {
    return *Object().Get<ScrollView>();
}

float Carousel::Pitch() const {
    return pageDistance > 0.0f ? pageDistance : WidthOf(*this);
}

void Carousel::Snap(float flungOffset) {
    const float swipe = flungOffset - RestingOffset();
    int page = RoundToInt(flungOffset / Pitch());
    // A short but clear swipe still turns the page: at page 1 with a pitch of 400, a fling to 470
    // rounds to page 1 again, but its 70 units exceed the threshold and lead to page 2.
    if (page == page_ && std::abs(swipe) >= ShortestSwipe) page += swipe > 0.0f ? 1 : -1;
    GoToPage(page, true);
}

}  // namespace Engine
