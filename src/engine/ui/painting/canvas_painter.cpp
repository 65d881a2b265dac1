/*
 * Walks the visible elements and turns their images, labels and focus rings into overlay quads, in
 * the order in which they are listed. `Paint` runs `PaintAll` once, and a second time if the glyph
 * sheet overflowed. The list of an open drop-down is held back until the end, so that it lies on
 * top of everything else.
 */
#include "engine/ui/painting/canvas_painter.h"

#include "engine/ui/controls/drop_down.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/element_list.h"
#include "engine/ui/painting/paint_image.h"
#include "engine/ui/painting/plate.h"
#include "engine/ui/painting/text_painter.h"
#include "engine/ui/ui.h"

namespace Engine {
namespace {

// In canvas units.
constexpr float RingGap = 3.0f;
constexpr float RingWidth = 3.0f;
constexpr float ListRadius = 12.0f;
constexpr float ListShadowBlur = 16.0f;
constexpr float HighlightInset = 4.0f;

constexpr Color ListShadow{0.0f, 0.0f, 0.0f, 0.5f};
constexpr float DisabledRingOpacity = 0.45f;

Surface SurfaceOf(const Element& element, Color tint) {
    return {element.placement, element.clip, tint.WithAlpha(tint.a * element.opacity)};
}

}  // namespace

// Defined here, where TextPainter is a complete type, as the unique_ptr in the header needs for
// destroying it.
CanvasPainter::CanvasPainter() = default;
CanvasPainter::~CanvasPainter() = default;

const Overlay& CanvasPainter::Paint() {
    if (!text_) text_ = std::make_unique<TextPainter>(overlay_);
    text_->Glyphs().BeginFrame();
    PaintAll();
    // Clearing the glyphs makes the places that earlier quads refer to stale, so the whole overlay
    // is painted again and not just the rest.
    if (text_->Glyphs().HasOverflowed()) {
        text_->Glyphs().Clear();
        PaintAll();
    }
    return overlay_;
}

void CanvasPainter::PaintAll() {
    overlay_.Clear();
    const DropDown* open = nullptr;
    for (const Element& element : Ui::Current().VisibleElements()) {
        PaintElement(element);
        const auto* dropDown = dynamic_cast<const DropDown*>(element.widget);
        if (dropDown && dropDown->IsOpen()) {
            // An open drop-down gets its list instead of a focus ring.
            open = dropDown;
        } else if (element.widget && Ui::Current().WearsFocusRing(*element.widget)) {
            PaintFocusRing(element);
        }
    }
    if (open) PaintList(*open);
}

void CanvasPainter::PaintElement(const Element& element) {
    if (!element.image && !element.label) return;
    const Surface surface =
        SurfaceOf(element, element.owner ? Ui::Current().TintOf(*element.owner) : Color{});
    if (element.image) PaintImage(*element.image, surface, overlay_);
    if (element.label) text_->Paint(element.label->text, *element.label, surface);
}

void CanvasPainter::PaintFocusRing(const Element& element) {
    // The plate grows by 6 and its border takes the outer 3, which leaves a gap of 3 round the
    // element.
    constexpr float Margin = RingGap + RingWidth;
    const float opacity = element.widget->interactable ? 1.0f : DisabledRingOpacity;
    Surface surface = SurfaceOf(element, Colors::White.WithAlpha(opacity));
    surface.placement = surface.placement.Grown(Margin);
    // Adding the margin to the corner radius keeps both curves concentric: a corner of 12 gets a
    // ring of 18.
    const float radius = Margin + (element.image ? element.image->cornerRadius : Margin);
    Plate{.color = Colors::Clear, .radius = radius, .borderWidth = RingWidth}.Paint(surface, overlay_);
}

void CanvasPainter::PaintList(const DropDown& dropDown) {
    // The clip and tint keep their defaults, so the parents of the drop-down neither cut off nor
    // fade its list.
    const Surface list{dropDown.ListPlacement()};
    Plate{.color = ListShadow, .radius = ListShadowBlur, .blur = ListShadowBlur}.Paint(list, overlay_);
    Plate{.color = dropDown.listColor, .radius = ListRadius}.Paint(list, overlay_);

    for (int index = 0; const std::string& option : dropDown.options) {
        const Placement row = dropDown.RowPlacement(index);
        // The row above was taken with the old index; the increment here serves the next round,
        // and must stay ahead of the `continue` below.
        if (index++ == dropDown.Highlighted()) {
            const Plate highlight{.color = dropDown.highlightColor, .radius = ListRadius - HighlightInset};
            highlight.Paint({row.Grown(-HighlightInset)}, overlay_);
        }
        if (!dropDown.caption) continue;
        const Placement caption = Placement::Of(dropDown.caption->Object());
        // Takes its left edge and width from the caption, so options line up with it, but its
        // height from the row.
        const Placement text = row.Area({row.ToLocal(caption.origin).x, 0.0f}, {caption.size.x, row.size.y});
        text_->Paint(option, *dropDown.caption, {text});
    }
}

}  // namespace Engine
