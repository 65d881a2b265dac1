#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/module.h"
#include "engine/services/answer.h"
#include "engine/services/boards/board_score.h"

namespace Engine {

class ServiceLink;

/// The service's boards, on which lower is better. A load that fails is answered with nothing.
class Boards : public Module<Boards> {
public:
    /// Any name is a board, which starts empty.
    static bool Exists(const std::string& board) { return !board.empty(); }

    static void Report(const std::string& board, std::int64_t value, const std::string& tag,
                       Answer<bool> onComplete);

    static void Load(const std::string& board, BoardWindow window, BoardPage page,
                     Answer<const std::optional<BoardScores>&> onLoaded);

    /// The boards that have a score.
    static void LoadIds(Answer<const std::optional<std::vector<std::string>>&> onLoaded);

    explicit Boards(ServiceLink& link) : link_(link) {}

private:
    template <class Result, class Query>
    void Fetch(Query query, Answer<const std::optional<Result>&> onLoaded);

    ServiceLink& link_;
};

}  // namespace Engine
