#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/module.h"
#include "engine/services/answer.h"
#include "engine/services/boards/board_score.h"

namespace Engine {

class DeviceFile;
class ServiceLink;

/// The service's boards, on which lower is better. A load that fails is answered with nothing.
class Boards : public Module<Boards>, private Tracked {
public:
    /// Any name is a board, which starts empty.
    static bool Exists(const std::string& board) { return !board.empty(); }

    /// A score that does not get through waits on the device for the next report or sign-in.
    static void Report(const std::string& board, std::int64_t value, const std::string& tag,
                       Answer<bool> onComplete);

    static void Load(const std::string& board, BoardWindow window, BoardPage page,
                     Answer<const std::optional<BoardScores>&> onLoaded);

    /// The boards that have a score.
    static void LoadIds(Answer<const std::optional<std::vector<std::string>>&> onLoaded);

    Boards(DeviceFile& device, ServiceLink& link);

private:
    struct Unsent {
        std::int64_t id = 0;  ///< Its row on the device; 0 if it could not be kept there.
        std::string board;
        BoardScore score;
    };

    std::vector<Unsent> ReadUnsent() const;
    void Send(std::vector<Unsent> scores, Answer<bool> onComplete);
    void Forget(const std::vector<Unsent>& scores);

    template <class Result, class Query>
    void Fetch(Query query, Answer<const std::optional<Result>&> onLoaded);

    DeviceFile& device_;
    ServiceLink& link_;
};

}  // namespace Engine
