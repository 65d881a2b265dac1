/*
 * Turns an Image into a plate, with a shadow beneath it if the shadow has any alpha. The picture's
 * proportions are settled first, then the fill amount cuts the result from the right. The shadow
 * is painted after both steps, so it takes the shape that is really seen, and before the plate, so
 * it lies below.
 */
#include "engine/ui/painting/paint_image.h"

#include "engine/ui/image.h"
#include "engine/ui/painting/plate.h"

namespace Engine {
namespace {

/// Fit shrinks the rectangle to the picture's shape; Cover trims the picture to the rectangle's.
void KeepProportions(PictureFit fit, Plate& plate, Placement& placement) {
    if (!plate.picture || fit == PictureFit::Stretch) return;
    const Vec2 stretch = placement.size / Vec2(plate.picture->width, plate.picture->height);
    if (fit == PictureFit::Fit) {
        // A square picture in 200 by 100 is stretched by (2, 1), so the size becomes 100 by 100
        // and the corner moves to (50, 0).
        const Vec2 size = placement.size * std::min(stretch.x, stretch.y) / stretch;
        placement = placement.Area((placement.size - size) * 0.5f, size);
    } else {
        // The negative y is there because v runs downwards. For the same square picture, reach is
        // (0.5, -0.25): all of u is shown, and v from 0.75 at the bottom to 0.25 at the top.
        const Vec2 reach = stretch / std::max(stretch.x, stretch.y) * Vec2(0.5f, -0.5f);
        plate.uvAtBottomLeft = 0.5f - reach;
        plate.uvAtTopRight = 0.5f + reach;
    }
}

void CutToFill(float amount, Plate& plate, Placement& placement) {
    placement.size.x *= Clamp01(amount);
    plate.uvAtTopRight.x = Blend(plate.uvAtBottomLeft.x, plate.uvAtTopRight.x, amount);
    // The far colour moves to what the full gradient has at the cut, so filling uncovers the
    // gradient and does not squeeze it.
    if (plate.gradientRunsRight) plate.gradient = Blend(Colors::White, plate.gradient, amount);
}

void PaintShadow(const Image& image, Surface surface, Overlay& overlay) {
    const bool isOpaque = !image.picture && surface.tint.a * image.color.a * image.gradient.a >= 1.0f;
    surface.placement = surface.placement.Area(image.shadowOffset, surface.placement.size);
    const Plate shadow{
        .color = image.shadowColor,
        .radius = std::max(image.cornerRadius, image.shadowBlur),
        .blur = image.shadowBlur,
        .isMiddleHidden = isOpaque && glm::length(image.shadowOffset) <= image.shadowBlur,
    };
    shadow.Paint(surface, overlay);
}

}  // namespace

void PaintImage(const Image& image, Surface surface, Overlay& overlay) {
    Plate plate{
        .color = image.color,
        .gradient = image.gradient,
        .gradientRunsRight = image.gradientRunsRight,
        .picture = image.picture,
        .radius = image.cornerRadius,
        .borderWidth = image.borderWidth,
        .borderColor = image.borderColor,
    };
    KeepProportions(image.fit, plate, surface.placement);
    CutToFill(image.fillAmount, plate, surface.placement);
    if (image.shadowColor.a > 0.0f) PaintShadow(image, surface, overlay);
    plate.Paint(surface, overlay);
}

}  // namespace Engine
