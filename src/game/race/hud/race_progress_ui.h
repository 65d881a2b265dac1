#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Corvane {

/// Shows how much of the straight line to the finish the car has closed, not how much of the track.
class RaceProgressUI : public Engine::Component {
public:
    static void Describe(Engine::Type<RaceProgressUI>& type);

    Engine::Ref<Engine::SceneObject> playerTransform;
    Engine::Ref<Engine::SceneObject> finishLineTransform;
    Engine::Ref<Engine::Label> progressText;

private:
    void OnFirstFrame() override { Initialize(); }
    void OnFrame() override;

    void Initialize();
    float GetDistance() const;

    float initialDistance = 0.0f;  ///< Metres.
    bool isInitialized = false;
};

}  // namespace Corvane
