#pragma once

namespace Engine {

/// Discards what is written to stderr while it exists. The system's sound libraries print a screenful
/// as they probe for a device, and have no common switch for that.
class MutedStderr {
public:
    MutedStderr();
    ~MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int original_;
};

}  // namespace Engine
