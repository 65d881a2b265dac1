#pragma once

#include "engine/core/log.h"

namespace Editor {

/// Shows the latest lines of the log, with their colour and bold tags.
class LogPanel {
public:
    void Draw();

private:
    Engine::LogRecorder log_;
};

}  // namespace Editor
