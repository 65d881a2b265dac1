#pragma once

#include "engine/physics/body.h"
#include "engine/scene/component.h"

/// Commands for scene events that take a share, 0 to 1, off a body's spin about one of its own axes.
class AngularVelocityReducer : public Engine::Component {
public:
    static void Describe(Engine::Type<AngularVelocityReducer>& type);

    void cancelAngularSpeed_local_X(float Amount) {
        CancelLocalAxisAngularSpeed(Amount, Engine::Axis::Right);
    }
    void cancelAngularSpeed_local_Y(float Amount) { CancelLocalAxisAngularSpeed(Amount, Engine::Axis::Up); }
    void cancelAngularSpeed_local_Z(float Amount) {
        CancelLocalAxisAngularSpeed(Amount, Engine::Axis::Forward);
    }

    Engine::Ref<Engine::Body> rb;  ///< When unset, the body beside it.

private:
    void OnFirstFrame() override;

    void CancelLocalAxisAngularSpeed(float percentage, const Engine::Vec3& localAxis);
};
