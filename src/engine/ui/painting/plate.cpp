/*
 * Turns a plate into overlay quads. `Plate::Paint` drops what has no area or cannot be seen, and
 * gives the rest to a short-lived PlateMaker, which converts it to pixels. Square upright plates
 * become one plain quad. The others get shaped quads, as a frame round a plain middle where that
 * middle is large enough. An opaque middle that covers the display throws away everything painted
 * before it.
 */
#include "engine/ui/painting/plate.h"

#include <algorithm>

#include "engine/scene/display.h"

namespace Engine {
namespace {

using Corners = std::array<Overlay::Vertex, 4>;

/// How far into a rounded corner a square one must be set, as a share of the radius.
constexpr float CornerInset = 0.3f;

/// In pixels. A smaller middle saves less than its quad costs.
constexpr float SmallestPlainMiddle = 24.0f;

/// The same rectangle with pixels for units, and its edges on the pixel grid if it is upright.
Placement InPixels(const Surface& surface) {
    const Placement& own = surface.placement;
    const Vec2 scale = surface.Scale();
    // The divisions need a scale above zero, which `Plate::Paint` has checked.
    if (!surface.IsUpright())
        return {own.origin, {own.axes[0] / scale.x, own.axes[1] / scale.y}, own.size * scale};
    const Vec2 corner = glm::round(own.origin);
    // Both corners are rounded, not the size, so plates that share an edge still meet. From 10.4
    // to 15.6 becomes 10 to 16, and nothing gets thinner than a pixel.
    return {corner, glm::mat2(1.0f), glm::max(glm::round(own.ToScreen(own.size)) - corner, 1.0f)};
}

/// Turns one plate into quads.
class PlateMaker {
public:
    // Members are initialised in the order of their declaration. MakeShape reads `box_`, so
    // `shape_` has to stay declared after it.
    PlateMaker(const Plate& plate, const Surface& surface, Overlay& overlay)
        : plate_(plate),
          surface_(surface),
          overlay_(overlay),
          box_(InPixels(surface)),
          near_(surface.Paint(plate.color)),
          far_(surface.Paint(plate.color * plate.gradient)),
          shape_(MakeShape()) {}

    void Make() {
        if (!HasFill() && shape_.borderColor.a == 0.0f) return;
        // An edge width of 1 is the minimum set in MakeShape and means there is no visible blur.
        const bool isSquare = shape_.radius == 0.0f && shape_.borderWidth == 0.0f && shape_.edgeWidth == 1.0f;
        isSquare&& surface_.IsUpright() ? AddPlain(0.0f) : AddShaped();
    }

private:
    bool HasFill() const { return near_.a > 0.0f || far_.a > 0.0f; }
    float ShorterSide() const { return std::min(box_.size.x, box_.size.y); }

    Overlay::Shape MakeShape() const {
        const float scale = std::min(surface_.Scale().x, surface_.Scale().y);
        const auto pixels = [&](float units) {
            // Half the shorter side is the limit, so a radius of 100 pixels on a box 60 high
            // becomes 30 and rounds the end fully.
            return std::clamp(units * scale, 0.0f, ShorterSide() * 0.5f);
        };
        const bool hasBorder = plate_.borderWidth > 0.0f;
        return {
            .halfSize = box_.size * 0.5f,
            .radius = pixels(plate_.radius),
            .edgeWidth = std::max(2.0f * pixels(plate_.blur), 1.0f),
            .borderWidth = hasBorder ? std::max(std::round(pixels(plate_.borderWidth)), 1.0f) : 0.0f,
            .borderColor = hasBorder ? surface_.Paint(plate_.borderColor) : Vec4(0.0f),
        };
    }

    Overlay::Vertex VertexAt(Vec2 point) const {
        // Goes below 0 and above 1 for corners outside the box, where colours and picture
        // coordinates simply run on at the same rate.
        const Vec2 share = point / box_.size;
        return {box_.ToScreen(point),
                glm::mix(near_, far_, plate_.gradientRunsRight ? share.x : 1.0f - share.y),
                glm::mix(plate_.uvAtBottomLeft, plate_.uvAtTopRight, share), point - shape_.halfSize};
    }

    Corners CornersAt(float inset) const {
        const Vec2 low(inset);
        const Vec2 high = box_.size - inset;
        // Anticlockwise from the bottom left; AddShaped relies on the order to join neighbouring
        // corners. A negative inset lies outside the box.
        return {VertexAt(low), VertexAt({high.x, low.y}), VertexAt(high), VertexAt({low.x, high.y})};
    }

    void AddShaped() {
        const Overlay::Brush brush{.picture = plate_.picture, .shape = shape_, .clip = surface_.Scissor()};
        // Half of the soft edge falls outside the box, so the quads must reach that far out.
        const float reach = std::ceil(shape_.edgeWidth * 0.5f);
        // With an edge of 1, a border of 2 and a radius of 10, this is 1 + 2 + 3 = 6. A shorter
        // side of 40 leaves a middle of 28 and gets a frame; one of 30 leaves 18 and stays a
        // single quad.
        const float inset = std::ceil(reach + shape_.borderWidth + shape_.radius * CornerInset);
        const Corners outer = CornersAt(-reach);
        if (ShorterSide() - 2.0f * inset < SmallestPlainMiddle) {
            overlay_.Add(brush, outer);
            return;
        }

        const Corners inner = CornersAt(inset);
        for (std::size_t corner = 0; corner < outer.size(); ++corner) {
            const std::size_t next = (corner + 1) % outer.size();
            overlay_.Add(brush, {outer[corner], outer[next], inner[next], inner[corner]});
        }
        if (HasFill() && !plate_.isMiddleHidden) AddPlain(inset);
    }

    void AddPlain(float inset) {
        const bool isOpaque = !plate_.picture && near_.a == 1.0f && far_.a == 1.0f;
        if (isOpaque && FillsDisplay(box_.Grown(-inset))) {
            // Has to come before the Add below, or this quad would be lost too.
            overlay_.Clear();
            overlay_.hidesScene = true;
        }
        overlay_.Add({.picture = plate_.picture, .isOpaque = isOpaque, .clip = surface_.Scissor()},
                     CornersAt(inset));
    }

    bool FillsDisplay(const Placement& area) const {
        // An extent matches the area itself only when upright, hence the test below. Holding two
        // opposite corners of the display then means holding all of it.
        const ScreenRect filled = area.Extent().Within(surface_.clip);
        return surface_.IsUpright() && filled.Contains(Vec2(0.0f)) && filled.Contains(Display::Size());
    }

    const Plate& plate_;
    const Surface& surface_;
    Overlay& overlay_;
    Placement box_;
    Vec4 near_;
    Vec4 far_;
    Overlay::Shape shape_;
};

}  // namespace

void Plate::Paint(const Surface& surface, Overlay& overlay) const {
    const Placement& placement = surface.placement;
    const Vec2 pixels = placement.size * surface.Scale();
    // Also turns away NaN, which fails the comparisons, before PlateMaker divides by the size.
    const bool hasArea = pixels.x > 0.0f && pixels.y > 0.0f && std::isfinite(pixels.x + pixels.y);
    if (hasArea && surface.Shows(placement.Grown(blur).Extent())) PlateMaker(*this, surface, overlay).Make();
}

}  // namespace Engine
