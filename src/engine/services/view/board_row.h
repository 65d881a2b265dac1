#pragma once

#include "engine/scene/component.h"
#include "engine/services/boards/board_score.h"

namespace Engine {

class Label;

/// One score in a BoardView.
class BoardRow : public Component {
public:
    static void Describe(Type<BoardRow>& type);

    Ref<Label> rankLabel;
    Ref<Label> nameLabel;
    Ref<Label> dateLabel;
    Ref<Label> valueLabel;
    Ref<SceneObject> ownMark;  ///< Is shown on the player's own row.

    void Show(const BoardScore& score, std::string_view valueText);
};

}  // namespace Engine
