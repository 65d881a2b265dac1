#pragma once

#include <memory>
#include <span>

#include "engine/core/color.h"
#include "engine/core/module.h"
#include "engine/core/ref.h"

namespace Engine {

class Canvas;
class Widget;
struct Element;

/// Lays out the canvases and hands them the player's input. All of it runs on real time.
class Ui : public Module<Ui> {
public:
    /// Has every row, column and scroll view arrange its children now, not only before it is next used.
    static void UpdateLayout();

    /// The control that Enter would press; empty when there is none.
    static Ref<Widget> Focused();

    Ui();
    ~Ui();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(Widget& widget);
    void Remove(Widget& widget);

    void DeliverInput();

    /// Laid out afresh, in drawing order. The two below speak of the controls as this found them.
    std::span<const Element> VisibleElements();

    /// What multiplies a control's colours while it is disabled, pressed or under the mouse.
    Color TintOf(const Widget& widget) const;
    /// The focused control does, however it got the focus, so that Enter never presses one unseen.
    bool WearsFocusRing(const Widget& widget) const;

private:
    struct Workings;

    std::unique_ptr<Workings> workings_;
};

}  // namespace Engine
