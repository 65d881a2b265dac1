#pragma once

#include <memory>

#include "engine/app/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Testing {

/// How much of the car the player sees, read from drawn pictures rather than reckoned from casts. The car
/// is painted unlit and opaque, so that light and shade leave it as it is, and photographed from the shown
/// camera twice: alone, and
/// in the scene as it is drawn, scenery without a collider too, but for the passing effects. A pixel of the
/// car that the scene leaves as it was alone is one that shows.
class CarInSight {
public:
    /// The share of its pixels in sight above which the car counts as whole. A car pressed against a wall
    /// that leans over it has a strip of its far side under the wall, out of any eye's sight: on the first
    /// level some 4 % of it.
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

    /// Of the car's pixels in the picture that `camera` takes, the share that the scene leaves in sight: 0
    /// when none of it is in the picture.
    float SeenShare(const Engine::Camera& camera) {
        constexpr glm::ivec2 Size{320, 180};  // Pixels: a 16:9 screen.
        constexpr int Tolerance = 2;          // Of 255, for the rounding of two draws.
        Engine::View view = camera.CurrentView();
        view.showsSky = false;  // And so no fog, which would tint the car in the scene alone.
        // Smoke and sparks drift over the car and away again; what the camera must see past is solid.
        view.layers.bits &= ~Engine::LayerMask::Of({Engine::Layer::Effects}).bits;
        const Engine::Picture scene = renderer_.Photograph(view, Size);
        view.layers = Engine::LayerMask::Of({layer_});
        const Engine::Picture alone = renderer_.Photograph(view, Size);
        int drawn = 0;
        int seen = 0;
        for (std::size_t i = 0; i < alone.pixels.size(); ++i) {
            if (alone.pixels[i].a == 0) continue;
            ++drawn;
            const glm::ivec4 difference = glm::abs(glm::ivec4(scene.pixels[i]) - glm::ivec4(alone.pixels[i]));
            seen += std::max({difference.r, difference.g, difference.b, difference.a}) <= Tolerance;
        }
        return drawn > 0 ? static_cast<float>(seen) / static_cast<float>(drawn) : 0.0f;
    }

private:
    Engine::Layer layer_;
    Engine::Window window_{"Sight", Engine::Window::Kind::Offscreen, {200, 100}};
    Engine::Renderer renderer_;
};

}  // namespace Testing
