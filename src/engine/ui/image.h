#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace Engine {

enum class PictureFit { Stretch, Fit, Cover };

constexpr auto EnumNames(PictureFit) {
    return std::array{"Stretch", "Fit", "Cover"};
}

/// Fills its rectangle with a colour or a tinted picture. Lengths are canvas units.
class Image : public Component {
public:
    static void Describe(Type<Image>& type);

    AssetRef<Picture> picture;
    PictureFit fit = PictureFit::Stretch;
    Color color;
    float fillAmount = 1.0f;  ///< The share that is shown, from the left.

    Color gradient;  ///< Multiplies `color` at the far edge, so that a tinted image keeps its shading.
    bool gradientRunsRight = false;
    float cornerRadius = 0.0f;
    float borderWidth = 0.0f;
    Color borderColor;

    Color shadowColor = Colors::Clear;
    Vec2 shadowOffset{0.0f, -4.0f};
    float shadowBlur = 12.0f;

    bool blocksRaycasts = true;  ///< However transparent its colour is.
};

}  // namespace Engine
