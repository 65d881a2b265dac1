#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/render/picture.h"
#include "engine/scene/types/type.h"

namespace Engine {

/// How a surface goes over what lies behind it. Only opaque ones cast and receive shadows.
enum class Blending { Opaque, Alpha, Additive };

constexpr auto EnumNames(Blending) {
    return std::array{"Opaque", "Alpha", "Additive"};
}

/// The look of a surface. Its colour, its picture and the mesh's vertex colours multiply.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// White, lit and opaque: the vertex colours as they are.
    static const Material& Plain();

    /// Unlit, two-sided and blended by the alpha of the vertex colours.
    static const Material& Film();

    Color color;
    AssetRef<Picture> picture;
    bool lit = true;
    Blending blending = Blending::Opaque;
    bool twoSided = false;
    float gloss = 0.0f;  ///< 0 is matt, 1 mirrors the sky and the sun like glass.
};

}  // namespace Engine
