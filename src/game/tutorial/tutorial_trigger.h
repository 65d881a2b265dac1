#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/race/player_tag.h"
#include "game/tutorial/tutorial_data.h"

/// Hands a pop-up to the TutorialManager at the moment that a designer chooses.
class TutorialTrigger : public Engine::Component {
public:
    enum class TriggerType { OnStart, WhenActivated, OnZoneEnter };
    friend constexpr auto EnumNames(TriggerType) {
        return std::array{"OnStart", "WhenActivated", "OnZoneEnter"};
    }

    static void Describe(Engine::Type<TutorialTrigger>& type);

    /// It counts as fired even when the manager refuses.
    void TryStartTutorial();

    Engine::AssetRef<TutorialData> tutorialData;
    bool triggerOnce = true;
    TriggerType triggerType = TriggerType::WhenActivated;
    std::string playerTag{PlayerTag};

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnTriggerEntered(Engine::Collider& other) override;

    bool hasTriggered = false;
};
