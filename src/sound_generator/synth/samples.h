#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Times are seconds, frequencies hertz, and levels decibels below full scale, which is 1.
namespace Synth {

/// With one channel, this keeps three tracks and all the sounds under 14 MiB.
inline constexpr int SampleRate = 32000;

using Samples = std::vector<double>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

inline double TimeOf(std::size_t sample) {
    return static_cast<double>(sample) / SampleRate;
}

/// Calls `wave` with the time of each sample in turn.
template <class Wave>
Samples Sample(double seconds, Wave&& wave) {
    Samples sound(SampleCount(seconds));
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = wave(TimeOf(i));
    return sound;
}

/// Rises from silence and returns to it, so that it cannot click.
template <class Wave>
Samples OneShot(double seconds, Wave&& wave) {
    constexpr double Rise = 0.001, Fall = 0.02;
    return Sample(seconds, [&](double t) {
        return wave(t) * std::min({t / Rise, (seconds - t) / Fall, 1.0});
    });
}

/// Goes round twice and keeps the second lap, whose start the filters enter just as they leave its
/// end. There is no seam if every tone fits the length a whole number of times.
template <class Wave>
Samples Loop(double seconds, Wave&& wave) {
    Sample(seconds, wave);
    return Sample(seconds, wave);
}

/// Lengthens `mix` if need be.
void Add(Samples& mix, const Samples& sound, double start = 0.0, double gain = 1.0);

/// Scaled so that its highest sample lies at that level.
Samples WithPeak(Samples sound, double decibels);

/// Scaled so that its root mean square lies at that level.
Samples WithLoudness(Samples sound, double decibels);

}  // namespace Synth
