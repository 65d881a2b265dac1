#pragma once

#include <memory>
#include <string>

namespace Engine {

class SceneObject;

/// A scene on its way in. Its files are read on a worker while the running scene goes on.
class SceneLoad {
public:
    /// Where the progress stands once the scene is ready and only waits to be let in.
    static constexpr float ReadyProgress = 0.9f;

    explicit SceneLoad(std::string sceneName);
    ~SceneLoad();

    /// Clear it to hold the load at ReadyProgress.
    bool allowActivation = true;

    /// 0 to 1.
    float Progress() const;

    /// The scene is running, or the load has failed.
    bool IsDone() const { return state_ == State::Active || HasFailed(); }

    /// The error is in the log, and the running scene is as it was.
    bool HasFailed() const { return state_ == State::Failed; }

private:
    friend class Scenes;
    enum class State { Reading, Ready, Active, Failed };
    struct Reading;

    void WaitUntilRead() const;
    void BuildIfRead();

    std::string sceneName_;
    State state_ = State::Reading;
    std::unique_ptr<Reading> reading_;
    std::unique_ptr<SceneObject> objects_;
};

}  // namespace Engine
