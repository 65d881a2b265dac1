/*
 * Points the stderr descriptor at /dev/null and keeps a duplicate of the old one, which the
 * destructor puts back.
 */
#include "engine/audio/muted_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

MutedStderr::MutedStderr() : original_(dup(STDERR_FILENO)) {
    // Without a duplicate to restore from, stderr is left as it is.
    const int sink = original_ < 0 ? -1 : open("/dev/null", O_WRONLY);
    if (sink < 0) return;
    dup2(sink, STDERR_FILENO);
    close(sink);
}

MutedStderr::~MutedStderr() {
    if (original_ < 0) return;
    dup2(original_, STDERR_FILENO);
    close(original_);
}

}  // namespace Engine
