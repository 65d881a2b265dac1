#pragma once

#include "engine/render/cameras/framing.h"
#include "engine/scene/component.h"

namespace Engine {

/// Sways the VirtualCamera beside it. At gains of 1 it is as gentle as a camera held by hand.
class CameraNoise : public Component {
public:
    static void Describe(Type<CameraNoise>& type);

    void Shake(Framing& framing, float seconds);

    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;

private:
    double phase_ = 0.0;  ///< Summed frame by frame, so that a change of frequency makes no jump.
};

}  // namespace Engine
