/*
 * Reads a font through FreeType. The constructor opens the file and measures capitals and digits;
 * the metrics are fractions of the font size, so they hold for any size. `Render` draws one glyph
 * at a given pixel size, optionally swollen by an outline, and gives an empty bitmap on failure.
 */
#include "engine/ui/text/font.h"

#include <algorithm>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "engine/scene/assets/assets.h"
#include "engine/scene/files/content_error.h"

namespace Engine {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // 1.5 pixels become 96.
    return RoundToInt(pixels * 64.0f);
}

Font::Bitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    Font::Bitmap bitmap{glm::ivec2(source.width, source.rows), {glyph.left, glyph.top}};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Pitch is the distance between rows in memory and can exceed the width, so rows are
        // copied one by one without their padding.
        const std::uint8_t* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    // Also runs when the constructor throws half way, as FreeType accepts the null handles.
    // Closing the library closes its face too, so the stroker goes first.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    float InFontSizes(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

Font::Font(std::string_view assetPath) : face_(std::make_unique<Face>()) {
    const std::filesystem::path file = Assets::Folders().Locate(assetPath);
    // FreeType returns 0 for success, and each call needs the ones before it. The 'H' comes last
    // because its metrics are read from the glyph slot below.
    if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, file.c_str(), 0, &face_->face) ||
        FT_Stroker_New(face_->library, &face_->stroker) || FT_Load_Char(face_->face, 'H', FT_LOAD_NO_SCALE)) {
        throw ContentError("{}: cannot be read as a font", assetPath);
    }
    capitalHeight_ = face_->InFontSizes(face_->face->glyph->metrics.horiBearingY);
    for (char32_t digit = '0'; digit <= '9'; ++digit)
        widestDigit_ = std::max(widestDigit_, Advance(GlyphFor(digit)));
}

Font::~Font() = default;

Font::Glyph Font::GlyphFor(char32_t character) const {
    const Glyph glyph = FT_Get_Char_Index(face_->face, character);
    // Index 0 means the font lacks the character. If it lacks '?' too, the result is 0, the font's
    // own missing glyph.
    return glyph != 0 ? glyph : FT_Get_Char_Index(face_->face, '?');
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(face_->face, character) != 0;
}

float Font::Advance(Glyph glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->face, glyph, FT_LOAD_NO_SCALE, &advance);
    return face_->InFontSizes(advance);
}

Font::Bitmap Font::Render(Glyph glyph, const Rendering& rendering) const {
    // Light hinting only moves level edges onto the pixel grid, so the widths stay true at every size.
    FT_Glyph image = nullptr;
    // With the resolution left at 0 FreeType assumes 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(face_->face, 0, ToFixed(rendering.size), 0, 0) ||
        FT_Load_Glyph(face_->face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face_->face->glyph, &image)) {
        return {};
    }
    if (rendering.outline > 0.0f) {
        FT_Stroker_Set(face_->stroker, ToFixed(rendering.outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps just the outer border, which gives a solid, swollen glyph, and frees the glyph it
        // replaces.
        FT_Glyph_StrokeBorder(&image, face_->stroker, false, true);
    }
    const FT_Vector shift{ToFixed(rendering.shift), 0};
    const bool failed = FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, &shift, true);
    // Taken only now because the calls above may replace `image`. A failed conversion leaves the
    // old glyph, which is freed here as well.
    const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owner(image, FT_Done_Glyph);
    return failed ? Bitmap{} : Copy(*reinterpret_cast<FT_BitmapGlyph>(image));
}

}  // namespace Engine
