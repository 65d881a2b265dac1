#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/arranger.h"

namespace Engine {

class ScrollView;

/// Lines up the children of its scroll view's content as pages, and always comes to rest with one of them
/// in the middle. While nothing covers it, left and right turn it whichever button has the focus.
class Carousel : public Component, public IArranger {
public:
    static void Describe(Type<Carousel>& type);

    float pageDistance = 0.0f;  ///< From middle to middle; 0 takes the carousel's width.
    float sideScale = 1.0f;     ///< Of the pages that are not in the middle.

    /// Raised with the new page as soon as it is chosen, by the player or by code.
    Event<int> onPageChanged;

    int CurrentPage() const { return page_; }
    int PageCount() const;

    /// Glides there when the player has asked for the page, and jumps otherwise. Takes the nearest page.
    void GoToPage(int index, bool fromPagination);
    void NextPage() { GoToPage(page_ + 1, true); }
    void PreviousPage() { GoToPage(page_ - 1, true); }

    void Arrange() override;

private:
    void OnCreated() override;
    void OnFrame() override;

    ScrollView& View() const;
    float Pitch() const;
    float RestingOffset() const { return static_cast<float>(page_) * Pitch(); }
    void Snap(float flungOffset);
    void PlacePage(SceneObject& page, float offset) const;

    int page_ = 0;
};

}  // namespace Engine
