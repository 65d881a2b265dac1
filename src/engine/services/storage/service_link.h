#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/services/service_error.h"
#include "engine/services/storage/database.h"

namespace Engine {

/// The way to the service file. Requests run in order on a worker, which the first one starts.
class ServiceLink {
public:
    /// Runs on the worker, so it may touch nothing of the engine. It fails by throwing.
    using Work = std::function<void(Database& service)>;
    /// Runs on the main thread, in a later frame.
    using Finish = std::function<void(const ServiceError& error)>;

    /// Only a folder of our own is created: someone else's that is missing is out of reach.
    enum class Folder { Own, Shared };

    ServiceLink(std::filesystem::path file, Folder folder) : file_(std::move(file)), folder_(folder) {}

    /// Lets the waiting requests run, unanswered, but gives up on a service that is locked.
    ~ServiceLink();

    void Ask(Work work, Finish finish);

    /// Takes its turn among the answers without troubling the service.
    void AnswerLater(std::function<void()> answer);

    void Deliver();
    void WaitUntilIdle();

    /// Waits for every request under way, then hands out all the answers, also those to this frame's
    /// requests: for the quit, after which none would come.
    void DeliverAll();

private:
    struct Request {
        Work work;
        Finish finish;
        std::uint64_t frame = 0;
        std::chrono::steady_clock::time_point asked;
        ServiceError error;
        std::filesystem::path setAsideAs;  ///< Of a damaged service file.
    };

    void Serve();
    int PatienceFor(const Request& request) const;
    void CarryOut(Request& request);
    /// Whether an answer to a request of this frame is handed out yet.
    enum class Answers { OfEarlierFrames, All };

    void HandOut(Answers answers);
    std::optional<Request> TakeAnswered(Answers answers);

    const std::filesystem::path file_;
    const Folder folder_;
    Database::Patience patience_ = Database::UsualPatience;  ///< Of the request under way.

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> requests_;
    std::size_t doneCount_ = 0;  ///< The first so many requests wait for delivery.
    bool quitting_ = false;
    std::thread worker_;
};

}  // namespace Engine
