/*
 * Declares the component behind a single board row, whose references and styling are set from
 * outside and whose content comes through SetData.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/player/leaderboard/leaderboard_score_data.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Velmora::Menu {

/// One row of a board.
class LeaderboardScoreEntry : public Engine::Component {
public:
    static void Describe(Engine::Type<LeaderboardScoreEntry>& type);

    // Replaces whatever the row showed before, so one row can serve many scores.
    void SetData(const Managers::LeaderboardScoreData& row);

    Engine::Ref<Engine::Label> rankText;
    Engine::Ref<Engine::Label> playerNameText;
    Engine::Ref<Engine::Label> timeText;
    Engine::Ref<Engine::Label> dateText;
    Engine::Ref<Engine::Image> backgroundImage;
    std::string dateFormat = "MMM dd, yyyy";
    // The low alphas make these three a faint wash behind the texts.
    Engine::Color normalColor{1.0f, 1.0f, 1.0f, 0.1f};
    Engine::Color topThreeColor{1.0f, 0.84f, 0.0f, 0.2f};
    Engine::Color currentPlayerColor{0.0f, 0.5f, 1.0f, 0.3f};
    Engine::Ref<Engine::SceneObject> goldIcon;
    Engine::Ref<Engine::SceneObject> silverIcon;
    Engine::Ref<Engine::SceneObject> bronzeIcon;

private:
    // Empty until the first SetData, and then a copy of the row it was given.
    std::optional<Managers::LeaderboardScoreData> scoreData;
};

}  // namespace Velmora::Menu
