/*
 * Turns the batches of an overlay into draw calls, one for each batch, in order. A frame first
 * drops pictures that have gone undrawn and sends the changed glyph rows, then uploads all
 * vertices at once and walks the batches, setting program, textures, blending and scissor for
 * each. Programs and picture textures are made when a brush first needs them and kept in maps, so
 * a new brush can cost a compile or an upload in the middle of a frame.
 */
#include "engine/render/overlay/overlay_pass.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace Engine {
namespace {

using Vertex = Overlay::Vertex;
constexpr auto Floats = Gl::Geometry::Attribute::Kind::Floats;
constexpr int SheetSide = Overlay::GlyphSheet::Side;
constexpr int LongestIdle = 60;  ///< Frames for which a picture that is not drawn stays on the device.

/// So that filtering does not bleed the colour of transparent pixels into their neighbours.
Picture Premultiplied(Picture picture) {
    // In whole numbers: a red of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
    for (Color32& pixel : picture.pixels) pixel = {glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a};
    return picture;
}

void SetShape(const Gl::Program& program, const Overlay::Shape& shape) {
    // Packed as the half size without the corner radius, the radius, and the inverse of the edge
    // width.
    program.Set("shape", Vec4(shape.halfSize - shape.radius, shape.radius, 1.0f / shape.edgeWidth));
    program.Set("borderWidth", shape.borderWidth);
    program.Set("borderColor", shape.borderColor);
}

}  // namespace

OverlayPass::OverlayPass()
    : geometry_(sizeof(Vertex), {{Floats, 2, offsetof(Vertex, position)},
                                 {Floats, 4, offsetof(Vertex, color)},
                                 {Floats, 2, offsetof(Vertex, uv)},
                                 {Floats, 2, offsetof(Vertex, inShape)}}),
      glyphs_(glm::ivec2(SheetSide), Gl::Texture::Format::Grey) {}

void OverlayPass::Draw(const Overlay& overlay, const Gl::Viewport& viewport) {
    DropIdlePictures();
    // Comes before the early return, because the changed rows count from the overlay before; rows
    // skipped now would not be sent later.
    SendNewGlyphs(overlay.glyphs);
    if (overlay.batches.empty()) return;

    viewport.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // The colours already hold their alpha, so the source is not multiplied by it again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    geometry_.SetVertices(overlay.vertices);
    // Batches store only counts, so the start is a running sum: after batches of 6 and 12 vertices
    // the third starts at 18.
    std::size_t first = 0;
    for (const Overlay::Batch& batch : overlay.batches) {
        Use(batch.brush, viewport);
        geometry_.DrawTriangles(first, batch.vertexCount);
        first += batch.vertexCount;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// The menu's pictures outlive the menu, and should not take up the device's memory during a race.
void OverlayPass::DropIdlePictures() {
    for (auto& [picture, sent] : pictures_) ++sent.idleFrames;
    // TextureOf sets the count back to 0, so a picture survives 60 undrawn frames and goes at the
    // start of the 61st Draw after its last use.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.idleFrames > LongestIdle; });
}

void OverlayPass::SendNewGlyphs(const Overlay::GlyphSheet& sheet) const {
    const int rows = sheet.changedRowsEnd - sheet.firstChangedRow;
    if (rows <= 0) return;
    // Whole rows are sent, so they lie end to end in memory: rows 10 to 13 start at byte 20480.
    const std::uint8_t* pixels = sheet.pixels.data() + sheet.firstChangedRow * SheetSide;
    glyphs_.Write({0, sheet.firstChangedRow}, {SheetSide, rows}, pixels);
}

void OverlayPass::Use(const Overlay::Brush& brush, const Gl::Viewport& viewport) {
    const Gl::Program& program = ProgramFor(brush);
    program.Use();
    // Clip space is 2 wide, so in a viewport 800 pixels across one pixel is 0.0025.
    program.Set("pixelSize", 2.0f / Vec2(viewport.size));
    if (brush.shape) SetShape(program, *brush.shape);
    if (brush.picture) TextureOf(brush.picture).Bind();
    if (brush.usesGlyphs) glyphs_.Bind();
    brush.isOpaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // The scissor counts from the corner of the framebuffer, but the clip from that of the
    // viewport.
    glScissor(viewport.corner.x + brush.clip.x, viewport.corner.y + brush.clip.y, brush.clip.z, brush.clip.w);
}

const Gl::Program& OverlayPass::ProgramFor(const Overlay::Brush& brush) {
    // Only what changes the shader is in the key; opacity and clip are device state, set in Use.
    const std::array features{brush.picture != nullptr, brush.usesGlyphs, brush.shape.has_value()};
    if (const auto known = programs_.find(features); known != programs_.end()) return known->second;
    const std::string definitions =
        fmt::format("#define PICTURE {:d}\n#define GLYPHS {:d}\n#define SHAPE {:d}", features[0], features[1],
                    features[2]);
    return programs_.try_emplace(features, "overlay", definitions).first->second;
}

// The key is a weak pointer, so the map does not keep a picture alive. Ordering by owner also
// stops a new picture at a reused address from matching an expired entry.
const Gl::Texture& OverlayPass::TextureOf(const AssetRef<Picture>& picture) {
    auto place = pictures_.find(picture);
    if (place == pictures_.end()) {
        place = pictures_.emplace(picture, SentPicture{Gl::Texture(Premultiplied(*picture))}).first;
        place->second.texture.MakeShrinkable();
    }
    place->second.idleFrames = 0;
    return place->second.texture;
}

}  // namespace Engine
