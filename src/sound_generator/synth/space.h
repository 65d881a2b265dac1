#pragma once

#include "synth/filter.h"

namespace Synth {

/// Gives back its input again and again, each time fainter and duller: a canyon, a wall or a pipe.
class Echo {
public:
    Echo(double seconds, double feedback, double brightnessHertz)
        : line_(SampleCount(seconds)), feedback_(feedback), brightness_(brightnessHertz) {}

    /// The next sample of the repeats alone.
    double operator()(double input);

private:
    Samples line_;
    std::size_t at_ = 0;
    Filter damping_;
    double feedback_;
    double brightness_;
};

/// Both keep the sound's length, and add `share` of the effect to it.
Samples WithEcho(Samples sound, double seconds, double share);
Samples WithReverb(Samples sound, double share);

}  // namespace Synth
