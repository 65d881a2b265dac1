#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/assets/template.h"
#include "engine/scene/component.h"
#include "engine/services/answer.h"
#include "engine/services/boards/board_score.h"

namespace Engine {

class Label;

/// The services' own view of their boards: a modal overlay, copied from templates/services/BoardView.json.
class BoardView : public Component {
public:
    struct Request {
        std::optional<std::string> board;  ///< None for all that have a score.
        BoardWindow window = BoardWindow::AllTime;
        std::function<std::string(std::int64_t)> formatValue;
        Answer<> onClosed;  ///< Once, however the view ends, and also if it cannot open.
    };

    /// Takes the place of a view that is open.
    static void Show(Request request);

    static void Describe(Type<BoardView>& type);

    Ref<Label> windowLabel;
    Ref<Label> statusLabel;  ///< Speaks while there are no rows.
    Ref<SceneObject> list;
    AssetRef<Template> headingTemplate;
    AssetRef<Template> rowTemplate;

    void Close() { Object().Destroy(); }

private:
    void OnFrame() override;
    void OnDestroyed() override { request_.onClosed(); }

    void Open(Request request);
    void LoadAllBoards();
    void LoadBoard(const std::string& board);
    void AddBoard(const std::string& board, const BoardScores& scores);

    Request request_;
};

}  // namespace Engine
