/*
 * Sets a text into letters once, then paints them in up to three coats from back to front: shadow,
 * outline and face. Each coat finds its glyphs in the cache at a size close to the one on screen,
 * and adds a quad for each letter in view. Where glyph pixels match screen pixels, letters are
 * snapped to the grid to stay sharp; otherwise the quads are scaled or turned.
 */
#include "engine/ui/painting/text_painter.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// In pixels.
constexpr float LargestGlyph = 480.0f;
constexpr float WidestOutline = 48.0f;
constexpr float LargestFinelySpacedGlyph = 48.0f;

constexpr float PlacesInAPixel = 3.0f;
constexpr float SizesPerDoubling = 4.0f;
constexpr float SmallestZoom = 0.25f;

/// Glyph pixels to a canvas unit. A text that is being scaled goes by steps, or it would flood the sheet.
float GlyphScale(const Surface& surface, float fontSize) {
    const float zoom = std::max(surface.Scale().x, surface.Scale().y) / Canvas::PixelsPerUnit();
    // Rounds up to quarter doublings: a zoom of 1.1 gives step 1, or about 1.19. The 0.01 keeps an
    // exact zoom of 1 at step 0 despite rounding errors.
    const float step = std::ceil(std::log2(std::max(zoom, SmallestZoom)) * SizesPerDoubling - 0.01f);
    return std::min(std::exp2(step / SizesPerDoubling) * Canvas::PixelsPerUnit(), LargestGlyph / fontSize);
}

/// Moves the pen onto the pixel grid, and gives what is left for the glyph itself to be shifted by.
float SnapToPixels(Vec2& pen, float places) {
    // With 3 places, 10.4 becomes place 31: the pen goes to 10 and a shift of 1/3 is left.
    const float place = std::round(pen.x * places);
    pen = {std::floor(place / places), std::round(pen.y)};
    return (place - pen.x * places) / places;
}

std::array<Overlay::Vertex, 4> QuadOf(const GlyphCache::Entry& glyph, Vec2 pen, const glm::mat2& axes,
                                      Vec4 color) {
    const auto corner = [&](float right, float down) {
        const Vec2 within = Vec2(glyph.size) * Vec2(right, down);
        // The screen's y runs up and the sheet's runs down, so `within.y` is subtracted from the
        // one and added to the other.
        return Overlay::Vertex{pen + axes * (Vec2(glyph.topLeft) + Vec2(within.x, -within.y)), color,
                               (Vec2(glyph.corner) + within) / float{Overlay::GlyphSheet::Side}};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}  // namespace

void TextPainter::Paint(std::string_view text, const TextStyle& style, Surface surface) {
    // Written as a negation so that NaN is turned away as well.
    if (!(style.fontSize * surface.Scale().y >= 1.0f) || style.color.a <= 0.0f) return;
    if (style.overflow == TextOverflow::Clip) surface.clip = surface.clip.Within(surface.placement.Extent());
    // The text's alpha goes into the tint to fade all coats alike, so the face below is painted
    // with alpha 1 and not faded twice.
    surface.tint.a *= style.color.a;

    const auto letters = typesetter_.Set(text, style, FontOf(style), surface.placement.size);
    Apply({style.shadowColor, style.outlineWidth, style.shadowOffset}, letters, style, surface);
    if (style.outlineWidth > 0.0f) Apply({style.outlineColor, style.outlineWidth}, letters, style, surface);
    Apply({style.color.WithAlpha(1.0f)}, letters, style, surface);
}

void TextPainter::Apply(const Coat& coat, std::span<const Typesetter::Letter> letters, const TextStyle& style,
                        const Surface& surface) {
    const Vec4 color = surface.Paint(coat.color);
    if (color.a == 0.0f) return;

    const float scale = GlyphScale(surface, style.fontSize);
    // Takes glyph pixels to screen pixels, undoing the scale at which the glyphs were drawn.
    const glm::mat2 axes = surface.placement.axes / scale;
    const bool isPixelTrue =
        surface.IsUpright() && Approximately(axes[0].x, 1.0f) && Approximately(axes[1].y, 1.0f);
    const Overlay::Brush brush{.usesGlyphs = true, .clip = surface.Scissor()};
    // A generous bound of two font sizes round the pen, used to skip letters out of view before
    // their glyphs are looked up.
    const float reach = 2.0f * style.fontSize * std::max(surface.Scale().x, surface.Scale().y);
    Font::Rendering rendering{style.fontSize * scale, std::clamp(coat.outline * scale, 0.0f, WidestOutline)};
    const bool isCounter = style.equalWidthDigits;
    // Each extra place means another drawing of the same glyph, so large glyphs and equal-width
    // digits keep to whole pixels.
    const float places = rendering.size <= LargestFinelySpacedGlyph && !isCounter ? PlacesInAPixel : 1.0f;
    if (isCounter && isPixelTrue) glyphs_.PrepareDigits(FontOf(style), rendering);

    for (const Typesetter::Letter& letter : letters) {
        Vec2 pen = surface.placement.ToScreen(letter.pen + coat.offset);
        if (!surface.Shows({pen - reach, pen + reach})) continue;
        if (isPixelTrue) rendering.shift = SnapToPixels(pen, places);
        overlay_.Add(brush, QuadOf(glyphs_.Find(FontOf(style), letter.glyph, rendering), pen, axes, color));
    }
}

}  // namespace Engine
