/*
 * Adds echoes and reverb to a finished sound, both built on a delay line that feeds back into
 * itself.
 */
#include "synth/space.h"

namespace Synth {
namespace {

/// Smears each reflection into many without colouring it.
void Diffuse(Samples& sound, double seconds) {
    constexpr double Feedback = 0.6;
    Samples line(SampleCount(seconds));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        double& stored = line[i % line.size()];
        const double entering = sound[i] + Feedback * stored;
        // Sends out the old value before the new one replaces it, a full line length later.
        sound[i] = stored - Feedback * entering;
        stored = entering;
    }
}

}  // namespace

double Echo::operator()(double input) {
    // Reads before overwriting, so an input returns after exactly one trip round the line.
    const double output = damping_.Low(line_[at_], brightness_);
    line_[at_] = input + feedback_ * output;
    if (++at_ == line_.size()) at_ = 0;
    return output;
}

Samples WithEcho(Samples sound, double seconds, double share) {
    Echo echo(seconds, 0.35, 3500);
    for (double& sample : sound) sample += share * echo(sample);
    return sound;
}

Samples WithReverb(Samples sound, double share) {
    std::vector<Echo> walls;
    // Unequal lengths keep the repeats from falling together: 0.0313 s is 1002 samples, 0.0379 s
    // is 1213.
    for (const double seconds : {0.0313, 0.0379, 0.0431, 0.0497, 0.0563, 0.0641})
        walls.emplace_back(seconds, 0.8, 5000);

    Filter rumble;
    // A copy, so the dry sound survives to be mixed with it.
    Samples room = sound;
    for (double& sample : room) {
        const double input = rumble.High(sample, 250);
        sample = 0.0;
        for (Echo& wall : walls) sample += wall(input) / 4.0;
    }
    for (const double seconds : {0.0127, 0.0053, 0.0019}) Diffuse(room, seconds);
    Add(sound, room, 0.0, share);
    return sound;
}

}  // namespace Synth
