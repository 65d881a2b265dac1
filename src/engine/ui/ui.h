#pragma once

#include <memory>

#include "engine/core/module.h"
#include "engine/core/ref.h"

namespace Engine {

class Canvas;
class Widget;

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

private:
    struct Workings;

    std::unique_ptr<Workings> workings_;
};

}  // namespace Engine
