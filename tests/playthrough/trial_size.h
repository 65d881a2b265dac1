#pragma once

#include <cstdlib>

/// CI runs a short form of each long trial. The environment variable of that name asks for another.
inline int TrialSize(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : usual;
}
