#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gl/name.h"

namespace Engine::Gl {

/// A vertex shader and a fragment shader, linked.
class Program {
public:
    /// Reads shaders/<name>.vert and .frag from the assets, and puts the version, a default precision
    /// and `definitions` before each. Throws with the compiler's message.
    explicit Program(std::string_view name, std::string_view definitions = {});

    void Use() const;

    // For the program in use. A uniform that the shaders do not need is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec2& value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    Name name_;
};

}  // namespace Engine::Gl
