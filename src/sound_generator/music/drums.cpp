/*
 * Synthesises drum hits from swept sines and filtered noise. The two hats and the crash share one
 * recipe, and differ in lowest frequency, decay and gain.
 */
#include "music/drums.h"

#include "synth/filter.h"
#include "synth/waves.h"

namespace Synth {
namespace {

Samples Cymbal(double lowestHertz, double decaySeconds, double gain) {
    Filter filter;
    // The length follows the decay: 0.09 s for the closed hat, 2.1 s for the crash.
    return OneShot(5 * decaySeconds, [&](double t) {
        // Two unrelated tones bend the phase of a third, which gives a dense spectrum with no
        // clear note.
        const double metal = Sine(5870 * t + 1.5 * Sine(1433 * t) + Sine(2311 * t));
        return gain * filter.High(Noise(t, 7) + 0.3 * metal, lowestHertz) * Decay(t, decaySeconds);
    });
}

}  // namespace

Samples Kick() {
    Oscillator skin;
    Filter beater;
    return OneShot(0.26, [&](double t) {
        const double click = beater.Band(Noise(t), 3000, 1) * Decay(t, 0.005);
        return std::tanh(1.6 * skin.Sine(50 + 150 * Decay(t, 0.022)) * Decay(t, 0.08)) + 0.6 * click;
    });
}

Samples Snare() {
    Oscillator skin;
    Filter wires;
    return OneShot(0.3, [&](double t) {
        const double body = skin.Sine(185 + 90 * Decay(t, 0.012)) * Decay(t, 0.045);
        return 0.5 * body + 1.05 * wires.Band(Noise(t, 5), 3200, 0.45) * Decay(t, 0.07);
    });
}

Samples ClosedHat() {
    return Cymbal(7000, 0.018, 0.3);
}

Samples OpenHat() {
    return Cymbal(6500, 0.06, 0.22);
}

Samples Crash() {
    return Cymbal(3800, 0.42, 0.3);
}

Samples Riser(double seconds) {
    Filter sweep;
    return OneShot(seconds, [&](double t) {
        const double progress = t / seconds;
        // The band climbs four octaves, from 400 to 6400 Hz, and the square keeps most of the
        // swell for the end.
        return 0.4 * sweep.Band(Noise(t, 9), 400 * std::exp2(4 * progress), 2) * progress * progress;
    });
}

}  // namespace Synth
