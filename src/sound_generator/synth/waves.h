#pragma once

#include <cstdint>
#include <numbers>

#include "synth/samples.h"

namespace Synth {

inline double Sine(double cycles) {
    return std::sin(2.0 * std::numbers::pi * cycles);
}

/// White, -1 to 1. The same time and seed give the same value, so noise can loop.
inline double Noise(double t, std::uint64_t seed = 0) {
    std::uint64_t bits = (SampleCount(t) + (seed << 32) + 1) * 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<double>(bits >> 11) * 0x1p-52 - 1.0;
}

/// From 1, falling to a third in about `seconds`.
inline double Decay(double t, double seconds) {
    return std::exp(-t / seconds);
}

/// From 0 to 1 in `seconds`.
inline double Ramp(double t, double seconds) {
    return std::clamp(t / seconds, 0.0, 1.0);
}

/// A tone whose frequency may change as it goes. Each call gives the next sample.
class Oscillator {
public:
    explicit Oscillator(double phase = 0.0) : phase_(phase) {}

    double Sine(double hertz) { return Synth::Sine(Advance(hertz)); }
    double Saw(double hertz) { return SawAt(Advance(hertz), hertz); }

    /// `width` is the share of a cycle that it is high: 0.5 is a square wave.
    double Pulse(double hertz, double width) {
        const double phase = Advance(hertz);
        return SawAt(phase, hertz) - SawAt(Wrap(phase + width), hertz);
    }

private:
    static double Wrap(double phase) { return phase < 1.0 ? phase : phase - 1.0; }

    /// The drop is rounded off over two samples; a sharp one would alias into false tones.
    static double SawAt(double phase, double hertz) {
        const double step = hertz / SampleRate;
        const double after = std::max(0.0, 1.0 - phase / step);
        const double before = std::max(0.0, 1.0 - (1.0 - phase) / step);
        return 2.0 * phase - 1.0 + after * after - before * before;
    }

    double Advance(double hertz) { return phase_ = Wrap(phase_ + hertz / SampleRate); }

    double phase_;
};

}  // namespace Synth
