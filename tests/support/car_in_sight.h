#pragma once

#include <memory>

#include "engine/app/window.h"
#include "engine/render/camera.h"
#include "engine/render/drawing/quality_preset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Testing {

/// How much of the car the player sees, read from drawn pictures rather than reckoned from casts. The car
/// is painted unlit and opaque, so that light and shade leave it as it is, and photographed from the shown
/// camera twice: in the scene as it is drawn, scenery without a collider too, but for the passing effects;
/// and alone, through a lens that sees twice as far out each way. A pixel of the car that lies inside the
/// shown picture and that the scene leaves as it was alone is one that shows. The share is of the car's
/// whole picture, so that a car turned out of the frame counts as unseen; and both are drawn at one
/// sample a pixel whatever the game's quality, since smoothed edges blend with what lies behind them.
class CarInSight {
public:
    /// The share of the car in sight above which it counts as whole. A car pressed against a wall that leans
    /// over it has a strip of its far side under the wall, out of any eye's sight: on the first level some
    /// 4 % of it.
    static constexpr float Whole = 0.95f;

    /// Paints `car` over for good. Its glass turns opaque, since the eye is to see the car, not through it.
    explicit CarInSight(Engine::SceneObject& car) : layer_(car.layer) {
        auto flat = std::make_shared<Engine::Material>();
        flat->color = {1.0f, 0.0f, 1.0f, 1.0f};
        flat->lit = false;
        for (const auto& renderer :
             car.GetAllInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive)) {
            renderer->material = flat;
            renderer->receivesShadows = false;
        }
    }

    /// Of the whole car as `camera` would picture it, the share that lies inside the picture and that the
    /// scene leaves in sight: 0 when none of it is in view, or when it reaches out even of the wider lens.
    float SeenShare(const Engine::Camera& camera) {
        constexpr int Tolerance = 2;  // Of 255, for the rounding of two draws.
        Engine::View view = camera.CurrentView();
        view.showsSky = false;  // And so no fog, which would tint the car in the scene alone.
        // Smoke and sparks drift over the car and away again; what the camera must see past is solid.
        view.layers.bits &= ~Engine::LayerMask::Of({Engine::Layer::Effects}).bits;
        const Engine::Picture scene = Photograph(view, Shown);
        view.layers = Engine::LayerMask::Of({layer_});
        view.fieldOfView =
            2.0f * glm::degrees(std::atan(float{Wider} * std::tan(glm::radians(view.fieldOfView) / 2.0f)));
        const Engine::Picture alone = Photograph(view, Shown * Wider);
        const glm::ivec2 corner = Shown * (Wider - 1) / 2;  // Of the shown picture, in the car's.
        int drawn = 0;
        int seen = 0;
        for (int y = 0; y < alone.height; ++y) {
            for (int x = 0; x < alone.width; ++x) {
                if (alone.At(x, y).a == 0) continue;
                if (x == 0 || y == 0 || x == alone.width - 1 || y == alone.height - 1) return 0.0f;
                ++drawn;
                const glm::ivec2 shown = glm::ivec2(x, y) - corner;
                if (glm::any(glm::lessThan(shown, glm::ivec2(0))) ||
                    glm::any(glm::greaterThanEqual(shown, Shown)))
                    continue;
                const glm::ivec4 difference =
                    glm::abs(glm::ivec4(scene.At(shown.x, shown.y)) - glm::ivec4(alone.At(x, y)));
                seen += std::max({difference.r, difference.g, difference.b, difference.a}) <= Tolerance;
            }
        }
        return drawn > 0 ? static_cast<float>(seen) / static_cast<float>(drawn) : 0.0f;
    }

private:
    static constexpr glm::ivec2 Shown{320, 180};  // Pixels of the shown picture: a 16:9 screen.
    /// How many times as far out as the shown picture, each way, the car's own picture reaches, at the
    /// same pixels a degree: the shown picture lies in its middle.
    static constexpr int Wider = 2;
    static constexpr int OneSample = 1;  // The quality level that draws one sample a pixel.
    static_assert(Engine::QualityPresets[OneSample].samples == 1);

    Engine::Picture Photograph(const Engine::View& view, glm::ivec2 size) {
        const int level = Engine::Quality::Level();
        Engine::Quality::SetLevel(OneSample);
        Engine::Picture picture = renderer_.Photograph(view, size);
        Engine::Quality::SetLevel(level);
        return picture;
    }

    Engine::Layer layer_;
    Engine::Window window_{"Sight", Engine::Window::Kind::Offscreen, {200, 100}};
    Engine::Renderer renderer_;
};

}  // namespace Testing
