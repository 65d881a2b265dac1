/*
 * Mixes sounds together and scales them to a level, measured by peak or by root mean square.
 */
#include "synth/samples.h"

#include <numeric>

namespace Synth {
namespace {

void Rescale(Samples& sound, double measured, double decibels) {
    // Turns decibels into a factor, so -20 gives 0.1. `measured` must be above zero, since it
    // divides.
    const double gain = std::pow(10.0, decibels / 20.0) / measured;
    for (double& sample : sound) sample *= gain;
}

}  // namespace

void Add(Samples& mix, const Samples& sound, double start, double gain) {
    const std::size_t first = SampleCount(start);
    // Only ever grows; the new samples start at zero.
    mix.resize(std::max(mix.size(), first + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[first + i] += gain * sound[i];
}

Samples WithPeak(Samples sound, double decibels) {
    const auto [lowest, highest] = std::ranges::minmax(sound);
    // The deepest trough may outweigh the highest crest.
    Rescale(sound, std::max(-lowest, highest), decibels);
    return sound;
}

Samples WithLoudness(Samples sound, double decibels) {
    const double energy = std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0);
    Rescale(sound, std::sqrt(energy / static_cast<double>(sound.size())), decibels);
    return sound;
}

}  // namespace Synth
