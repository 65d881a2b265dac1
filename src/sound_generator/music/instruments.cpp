/*
 * Makes single notes: an instrument sets up fresh oscillators and filters, and gives `Held` a
 * function that returns the raw tone at a time. `Held` shapes the volume and appends the release.
 * Where the pitch moves, it goes to an oscillator or an accumulated phase, and not into
 * `Sine(hertz * t)`.
 */
#include "music/instruments.h"

#include "synth/filter.h"
#include "synth/waves.h"

namespace Synth {
namespace {

/// `wave` swells over `attack`, is held until `seconds`, and dies away over `release`.
template <class Wave>
Samples Held(double attack, double seconds, double release, Wave&& wave) {
    return Sample(seconds + release, [&](double t) {
        // Squared, so that the note drops fast and then trails off: halfway through the release a
        // quarter of the volume is left.
        const double fall = Ramp(seconds + release - t, release);
        return wave(t) * Ramp(t, attack) * fall * fall;
    });
}

/// Sets in once a note has lasted a while, as a singer's does.
double WithVibrato(double hertz, double t) {
    // The pitch swings by 0.7 %, about an eighth of a semitone. It is steady until 0.15 s and
    // swings fully from 0.45 s, so short notes stay straight.
    return hertz * (1.0 + 0.007 * Ramp(t - 0.15, 0.3) * Sine(5.5 * t));
}

/// Three saws slightly out of tune, which sound like many players.
class Ensemble {
public:
    double operator()(double hertz, double spread) {
        // The outer two are unevenly far off, so they beat against the middle at different rates:
        // at 440 Hz and a spread of 0.012 they lie at 434.8 and 446.3 Hz.
        return 0.5 * middle_.Saw(hertz) +
               0.3 * (low_.Saw(hertz / (1 + spread)) + high_.Saw(hertz * (1 + 1.2 * spread)));
    }

private:
    Oscillator low_{0.13}, middle_, high_{0.71};
};

}  // namespace

Samples PluckedBass(double hertz, double seconds) {
    Oscillator saw;
    Filter filter;
    return Held(0.003, seconds, 0.025, [&](double t) {
        const double edge = filter.Low(saw.Saw(hertz), 380 + 1900 * Decay(t, 0.06), 1.4);
        return (0.7 * edge - 0.4 * Sine(hertz * t)) * (0.7 + 0.3 * Decay(t, 0.1));
    });
}

Samples GrowlingBass(double hertz, double seconds) {
    Ensemble saws;
    Filter sweep, mud;
    return Held(0.006, seconds, 0.04, [&](double t) {
        const double growl = sweep.Low(std::tanh(2.5 * saws(hertz, 0.012)), 850 + 500 * Sine(2.9 * t), 1.5);
        // The detuned saws would make the lowest tone waver, so the filter thins out their
        // fundamental and one steady sine takes its place.
        return 0.7 * mud.High(growl, 2 * hertz) + 0.6 * Sine(hertz * t);
    });
}

Samples Strings(double hertz, double seconds) {
    Ensemble saws;
    Filter filter;
    return Held(0.12, seconds, 0.3, [&](double) { return filter.Low(saws(hertz, 0.006), 2200); });
}

Samples Brass(double hertz, double seconds) {
    Ensemble saws;
    Filter filter;
    return Held(0.006, seconds, 0.09,
                [&](double t) { return filter.Low(saws(hertz, 0.005), 1300 + 3500 * Decay(t, 0.09), 1.1); });
}

Samples Pluck(double hertz, double seconds) {
    Oscillator pulse;
    Filter filter;
    return Held(0.002, seconds, 0.12, [&](double t) {
        // The filter closes down to the note's own frequency and no further, so high notes keep
        // their fundamental.
        return filter.Low(pulse.Pulse(hertz, 0.35), hertz + 5000 * Decay(t, 0.045), 1.6) * Decay(t, 0.11);
    });
}

Samples Bell(double hertz, double seconds) {
    return Held(0.002, seconds, 0.4, [&](double t) {
        return 0.8 * Sine(hertz * t + 0.22 * Decay(t, 0.18) * Sine(3 * hertz * t)) * Decay(t, 0.55);
    });
}

Samples SawLead(double hertz, double seconds) {
    Ensemble saws;
    Oscillator below;
    Filter filter;
    return Held(0.008, seconds, 0.1, [&](double t) {
        const double pitch = WithVibrato(hertz, t);
        const double tone = saws(pitch, 0.004) + 0.15 * below.Pulse(pitch / 2, 0.5);
        return filter.Low(tone, 3000 + 3000 * Decay(t, 0.15), 0.9);
    });
}

Samples PulseLead(double hertz, double seconds) {
    Oscillator pulse;
    Filter filter;
    return Held(0.005, seconds, 0.07, [&](double t) {
        // Slides up into the note from 3 % below, about half a semitone.
        const double scoop = 1.0 - 0.03 * Decay(t, 0.018);
        const double tone = pulse.Pulse(WithVibrato(hertz, t) * scoop, 0.34 + 0.1 * Sine(1.3 * t));
        return filter.Low(tone, 4200) * (0.38 + 0.16 * Decay(t, 0.1));
    });
}

Samples GlassLead(double hertz, double seconds) {
    Oscillator modulator;
    double phase = 0.0;
    return Held(0.006, seconds, 0.16, [&](double t) {
        const double pitch = WithVibrato(hertz, t);
        // Summed up because the vibrato moves the pitch: `pitch * t` would swing more widely the
        // longer the note lasts. It relies on one call per sample, in order.
        phase += pitch / SampleRate;
        const double colour = (0.11 + 0.16 * Decay(t, 0.12)) * modulator.Sine(2.003 * pitch);
        return 0.5 * Sine(phase + colour) + 0.15 * Sine(phase / 2);
    });
}

}  // namespace Synth
