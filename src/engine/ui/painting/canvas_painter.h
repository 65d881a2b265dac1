#pragma once

#include <memory>

#include "engine/render/overlay/overlay.h"

namespace Engine {

class DropDown;
class TextPainter;
struct Element;

/// Turns the canvases into an overlay. It needs no device, and may outlast any number of Runtimes.
class CanvasPainter {
public:
    CanvasPainter();
    ~CanvasPainter();

    /// The canvases as they stand. Allocates only for more quads than ever, or a glyph not seen before.
    const Overlay& Paint();

private:
    void PaintAll();
    void PaintElement(const Element& element);
    void PaintFocusRing(const Element& element);
    void PaintList(const DropDown& dropDown);

    Overlay overlay_;
    std::unique_ptr<TextPainter> text_;  ///< Made at first use, when there are assets to read fonts from.
};

}  // namespace Engine
