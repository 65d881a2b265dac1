/*
 * Declares a label driver that polls the gear system instead of listening for gear changes.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Corvane {

class GearSystem;

/// Shows the car's gear.
class GearUI : public Engine::Component {
public:
    static void Describe(Engine::Type<GearUI>& type);

    Engine::Ref<GearSystem> gearSystem;
    // Never searched for: left empty, nothing is shown.
    Engine::Ref<Engine::Label> gearText;
    std::string prefix = "Gear: ";

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Corvane
