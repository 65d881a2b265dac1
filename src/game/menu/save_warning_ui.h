#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

/// Says in the menu, for as long as it holds, that the player's progress cannot be saved.
class SaveWarningUI : public Engine::Component {
public:
    static void Describe(Engine::Type<SaveWarningUI>& type);

    Engine::Ref<Engine::Label> warningText;  ///< Empty while all is well.

private:
    void OnFrame() override;
};
