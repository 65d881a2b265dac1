#pragma once

#include "engine/render/gl/name.h"
#include "engine/render/picture.h"

namespace Engine::Gl {

/// A two-dimensional texture, filtered linearly and clamped at its edges. Making or writing one binds it.
class Texture {
public:
    /// Grey has one byte a pixel, read as red. Depth is read through a comparing sampler.
    enum class Format { Rgba, Grey, Depth };

    /// Its content is undefined until it is written or drawn into.
    Texture(glm::ivec2 size, Format format);

    /// The picture's top row lies at v = 0.
    explicit Texture(const Picture& picture);

    /// Replaces a rectangle with tightly packed rows.
    void Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) const;

    /// Averages it where it is seen small.
    void MakeShrinkable() const;

    /// The same for a picture that tiles a surface, which is also repeated.
    void MakeTiling() const;

    void Bind(int unit = 0) const;
    unsigned Id() const { return name_; }

private:
    Name name_;
    Format format_;
};

}  // namespace Engine::Gl
