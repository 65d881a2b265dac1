/*
 * Declares the link between a button and the respawn script, either of which may be left
 * unassigned.
 */
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
}
class RespawnScript;

/// The on-screen respawn button.
class RespawnButtonUI : public Engine::Component {
public:
    static void Describe(Engine::Type<RespawnButtonUI>& type);

    Engine::Ref<RespawnScript> respawnScript;
    Engine::Ref<Engine::Button> button;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    // Fills in the reference while editing; the click subscription waits for OnCreated.
    void OnEdited() override { FindButton(); }

    void FindButton();
    void OnClicked();
};
