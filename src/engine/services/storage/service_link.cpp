#include "engine/services/storage/service_link.h"

#include "engine/scene/game_time.h"
#include "engine/services/storage/attempt.h"

namespace Engine {
namespace {

constexpr int PatienceWhenQuitting = 200;

// A row of `bases` tells a device whose agreed stamp for a key is `agreed_stamp` what to reckon its changes
// from, where its own agreed text no longer serves: `device` sent `text`, which it held under `from_stamp`,
// and may not have heard the answer. A row of no device, and no stamp, says that the text that stood under
// `agreed_stamp` could not be read, and that the one that took its place was made from `text`. Older
// versions of the game know nothing of the table, and leave it alone.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS service (id TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS entries (
        player TEXT, key TEXT, text TEXT NOT NULL, written_at INTEGER NOT NULL, stamp TEXT NOT NULL,
        device TEXT NOT NULL, PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS superseded (
        player TEXT NOT NULL, key TEXT NOT NULL, text TEXT NOT NULL, written_at INTEGER NOT NULL,
        stamp TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS bases (
        player TEXT NOT NULL, key TEXT NOT NULL, device TEXT NOT NULL, agreed_stamp TEXT NOT NULL,
        from_stamp TEXT NOT NULL, text TEXT NOT NULL,
        PRIMARY KEY (player, key, device, agreed_stamp));
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY, board TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL,
        tag TEXT NOT NULL, reported_at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS scores_by_board ON scores (board, player);
)";

}  // namespace

ServiceLink::~ServiceLink() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        patience_ = PatienceWhenQuitting;
    }
    changed_.notify_all();
    worker_.join();
}

void ServiceLink::Ask(Work work, Finish finish) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(
        {std::move(work), std::move(finish), Time::Frame(), std::chrono::steady_clock::now()});
    if (!worker_.joinable()) worker_ = std::thread(&ServiceLink::Serve, this);
    changed_.notify_all();
}

void ServiceLink::AnswerLater(std::function<void()> answer) {
    Ask({}, [answer = std::move(answer)](const ServiceError&) { answer(); });
}

void ServiceLink::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return quitting_ || doneCount_ < requests_.size(); });
        if (doneCount_ == requests_.size()) return;

        // A deque's elements stay in place while the main thread adds and takes at its ends.
        Request& request = requests_[doneCount_];
        patience_ = PatienceFor(request);
        lock.unlock();
        if (request.work) request.error = Attempt([&] { CarryOut(request); });
        lock.lock();

        ++doneCount_;
        changed_.notify_all();
        if (quitting_ && request.error) return;
    }
}

// A request waits for a locked service from when it was asked, not from when its turn came, so that one
// queued behind others fails no later than they do.
int ServiceLink::PatienceFor(const Request& request) const {
    if (quitting_) return PatienceWhenQuitting;
    const auto waited = std::chrono::steady_clock::now() - request.asked;
    const auto left = std::chrono::milliseconds(Database::UsualPatience) - waited;
    return static_cast<int>(
        std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
}

// The file is opened for each request, since it may come, go or be replaced while the game runs.
void ServiceLink::CarryOut(Request& request) {
    if (folder_ == Folder::Own) std::filesystem::create_directories(file_.parent_path());
    Database service(file_, Schema, patience_);
    request.setAsideAs = service.SetAsideAs();
    request.work(service);
}

void ServiceLink::Deliver() {
    HandOut(Answers::OfEarlierFrames);
}

void ServiceLink::DeliverAll() {
    WaitUntilIdle();
    HandOut(Answers::All);
}

// An answer may ask again: that request waits for the next delivery.
void ServiceLink::HandOut(Answers answers) {
    while (const std::optional<Request> request = TakeAnswered(answers)) {
        Database::ReportSetAside(file_, request->setAsideAs);
        request->finish(request->error);
    }
}

std::optional<ServiceLink::Request> ServiceLink::TakeAnswered(Answers answers) {
    const std::lock_guard lock(mutex_);
    if (doneCount_ == 0) return {};
    if (answers == Answers::OfEarlierFrames && requests_.front().frame == Time::Frame()) return {};
    Request request = std::move(requests_.front());
    requests_.pop_front();
    --doneCount_;
    return request;
}

void ServiceLink::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return doneCount_ == requests_.size(); });
}

}  // namespace Engine
