#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ears, usually on the camera. The one enabled last hears; with none, every sound is flat.
class AudioListener : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
