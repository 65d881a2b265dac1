#pragma once

#include <numbers>

#include "synth/samples.h"

namespace Synth {

/// A two-pole filter for one signal, a sample to a call. It stays stable while it is swept.
/// A `q` of 0.7 is flat; more rings at the given frequency.
class Filter {
public:
    double Low(double input, double hertz, double q = 0.7) { return Step(input, hertz, q).low; }
    double Band(double input, double hertz, double q) { return Step(input, hertz, q).band / q; }
    double High(double input, double hertz, double q = 0.7) { return Step(input, hertz, q).high; }

private:
    struct Outputs {
        double low, band, high;
    };

    Outputs Step(double input, double hertz, double q) {
        if (hertz != hertz_) gain_ = std::tan(std::numbers::pi * std::min(hertz / SampleRate, 0.45));
        hertz_ = hertz;
        const double high = (input - (1.0 / q + gain_) * band_ - low_) / (1.0 + gain_ * (1.0 / q + gain_));
        const double band = band_ + gain_ * high;
        const double low = low_ + gain_ * band;
        band_ = band + gain_ * high;
        low_ = low + gain_ * band;
        return {low, band, high};
    }

    double hertz_ = 0.0;
    double gain_ = 0.0;
    double band_ = 0.0;
    double low_ = 0.0;
};

}  // namespace Synth
