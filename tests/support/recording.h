#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "support/harness.h"

namespace Testing {

/// The content of a mono WAV file: 400 Hz at half of full scale.
std::string ToneWav(float seconds);

struct Recording {
    std::vector<float> samples;  ///< Left and right, interleaved; full scale is 1.

    /// Of left and right.
    Engine::Vec2 Rms() const;
    float Peak() const;
};

/// Runs a game whose audio output is Loopback, and keeps what is heard.
Recording Record(Harness& game, float seconds);

}  // namespace Testing
