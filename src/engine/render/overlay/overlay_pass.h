#pragma once

#include <map>
#include <memory>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture.h"
#include "engine/render/gl/viewport.h"
#include "engine/render/overlay/overlay.h"

namespace Engine {

/// Draws an Overlay on what a viewport holds. It lives inside a Window's lifetime.
class OverlayPass {
public:
    OverlayPass();

    /// Must see each frame of one and the same overlay, since only new glyphs are sent to the device.
    void Draw(const Overlay& overlay, const Gl::Viewport& viewport);

private:
    struct SentPicture {
        Gl::Texture texture;
        int idleFrames = 0;
    };

    void DropIdlePictures();
    void SendNewGlyphs(const Overlay::GlyphSheet& sheet) const;
    void Use(const Overlay::Brush& brush, const Gl::Viewport& viewport);
    const Gl::Program& ProgramFor(const Overlay::Brush& brush);
    const Gl::Texture& TextureOf(const AssetRef<Picture>& picture);

    Gl::Geometry geometry_;
    Gl::Texture glyphs_;
    std::map<std::array<bool, 3>, Gl::Program> programs_;
    std::map<std::weak_ptr<const Picture>, SentPicture, std::owner_less<>> pictures_;
};

}  // namespace Engine
