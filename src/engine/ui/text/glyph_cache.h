#pragma once

#include <map>
#include <tuple>

#include "engine/render/overlay/overlay.h"
#include "engine/ui/text/font.h"

namespace Engine {

/// Draws each glyph once for each size it is seen at, and shelves it on an overlay's sheet.
class GlyphCache {
public:
    /// A bitmap on the sheet, with an empty pixel all round so that filtering meets no neighbour.
    struct Entry {
        glm::ivec2 corner;
        glm::ivec2 size;
        glm::ivec2 topLeft;  ///< From the pen, with y upwards.
    };

    explicit GlyphCache(Overlay::GlyphSheet& sheet) : sheet_(sheet) {}

    /// Has no size when there is no room left.
    const Entry& Find(const Font& font, Font::Glyph glyph, const Font::Rendering& rendering);

    /// Draws all ten ahead of time, so that a running clock never waits for one.
    void PrepareDigits(const Font& font, const Font::Rendering& rendering);

    bool HasOverflowed() const { return hasOverflowed_; }
    void BeginFrame();
    void Clear();

private:
    using Key = std::tuple<const Font*, Font::Glyph, float, float, float>;

    Entry Shelve(const Font::Bitmap& bitmap);

    Overlay::GlyphSheet& sheet_;
    std::map<Key, Entry> entries_;
    glm::ivec2 next_;
    int shelfHeight_ = 0;
    bool hasOverflowed_ = false;
};

}  // namespace Engine
