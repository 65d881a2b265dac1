/*
 * Packs rendered glyphs onto a square sheet in shelves, left to right and then down the rows, and
 * remembers where each one went. Find renders a glyph only for a key it has not met; Shelve gives
 * it a place and widens the range of changed rows that BeginFrame resets.
 */
#include "engine/ui/text/glyph_cache.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr int Side = Overlay::GlyphSheet::Side;

}  // namespace

const GlyphCache::Entry& GlyphCache::Find(const Font& font, Font::Glyph glyph,
                                          const Font::Rendering& rendering) {
    const auto [place, isNew] =
        entries_.try_emplace({&font, glyph, rendering.size, rendering.outline, rendering.shift});
    if (isNew) place->second = Shelve(font.Render(glyph, rendering));
    return place->second;
}

void GlyphCache::PrepareDigits(const Font& font, const Font::Rendering& rendering) {
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) Find(font, font.GlyphFor(digit), rendering);
}

void GlyphCache::BeginFrame() {
    // The open shelf may still take glyphs, so the range restarts at its top and not at its lower
    // edge.
    sheet_.firstChangedRow = sheet_.changedRowsEnd = next_.y;
}

void GlyphCache::Clear() {
    std::ranges::fill(sheet_.pixels, 0);
    entries_.clear();
    next_ = {};
    shelfHeight_ = 0;
    hasOverflowed_ = false;
    BeginFrame();
}

GlyphCache::Entry GlyphCache::Shelve(const Font::Bitmap& bitmap) {
    const glm::ivec2 size = bitmap.size + 2;
    if (next_.x + size.x > Side) next_ = {0, next_.y + std::exchange(shelfHeight_, 0)};
    // This lasts until Clear: after one glyph fails to fit, even a smaller new one gets an empty
    // entry.
    hasOverflowed_ |= size.x > Side || next_.y + size.y > Side;
    if (hasOverflowed_) return {};

    for (int row = 0; row < bitmap.size.y; ++row) {
        std::copy_n(bitmap.coverage.begin() + row * bitmap.size.x, bitmap.size.x,
                    sheet_.pixels.begin() + (next_.y + 1 + row) * Side + next_.x + 1);
    }
    const Entry entry{next_, size, bitmap.topLeft + glm::ivec2(-1, 1)};
    next_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    sheet_.changedRowsEnd = next_.y + shelfHeight_;
    return entry;
}

}  // namespace Engine
