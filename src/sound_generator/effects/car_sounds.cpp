/*
 * Synthesises the sounds of a car. Each public function describes its sound as a lambda of the
 * time in seconds, which mixes tones, filtered noise and envelopes, and passes it to `Loop` or
 * `OneShot`. Filters, echoes and oscillators live outside the lambda because they carry state from
 * sample to sample. Loops are set to a loudness, one-shots to a peak.
 */
#include "effects/car_sounds.h"

#include <array>

#include "synth/space.h"
#include "synth/waves.h"

namespace Synth {
namespace {

/// The exhaust pulses of eight cylinders. No two are alike or evenly spaced, and no cycle is quite
/// like the last: that is the growl below the firing note, without which an engine is a buzzer.
double Combustion(double t) {
    // Eight firings make a round, so the pattern repeats 17 times a second. The 3 s loop holds 408
    // firings, 51 whole rounds, and ends where the pattern begins again.
    constexpr double FiringsPerSecond = 136;
    constexpr std::array Strength{1.0, 0.4, 0.85, 0.7, 0.35, 0.95, 0.45, 0.6};
    constexpr std::array Lateness{0.0, 0.2, 0.06, 0.0, 0.24, 0.04, 0.17, 0.1};

    const auto firing = static_cast<std::size_t>(t * FiringsPerSecond);
    // Depends on the firing's number alone, so strength and delay hold still during a pulse.
    const double chance = Noise(TimeOf(firing), 1);
    const double progress = t * FiringsPerSecond - static_cast<double>(firing);
    // Zero until the late pulse starts, and 1 at its peak, 0.055 of an interval later. At index 1
    // with a chance of 0, the start is at 0.212 and the peak at 0.267. By the interval's end the
    // age is about 14 and the pulse has all but vanished, so the next can replace it without a
    // click.
    const double age = std::max(0.0, progress - Lateness[firing % 8] - 0.012 * (1.0 + chance)) / 0.055;
    return Strength[firing % 8] * (1.0 + 0.16 * chance) * age * std::exp(1.0 - age);
}

/// A blow on something heavy: a tone that drops to `hertz` as it dies.
double Thud(double t, double hertz, double seconds) {
    // The drop is written into the phase: the extra term climbs fast and then levels off, so the
    // pitch starts high and settles.
    return Sine(hertz * (t + 0.03 * (1.0 - Decay(t, 0.02)))) * Decay(t, seconds);
}

/// Struck metal, whose overtones are no multiples of the note.
double Clang(double t, double hertz, double seconds) {
    double sum = 0.0;
    // A higher overtone starts weaker and dies sooner: the one at 4.43 has 1/4.43 of the strength
    // and fades 4.43 times as fast.
    for (const double ratio : {1.0, 1.59, 2.31, 3.17, 4.43})
        sum += Sine(hertz * ratio * t) * Decay(t * ratio, seconds) / ratio;
    return sum;
}

}  // namespace

Samples EngineLoop() {
    Echo header(0.0023, -0.45, 2600), tailpipe(0.0061, -0.4, 1400);
    Filter steady, chest, throat, rasp, intake, silencer, floor;
    const auto wave = [&](double t) {
        const double pressure = Combustion(t);
        const double pulses = steady.High(pressure * (1.0 + 0.25 * Noise(t)), 45);
        const double piped = pulses + 0.6 * header(pulses) + 0.5 * tailpipe(pulses);
        const double voiced = 0.6 * piped + 0.9 * chest.Band(piped, 85, 1.5) +
                              1.3 * throat.Band(piped, 430, 2) + 1.6 * rasp.Band(piped, 1150, 2);
        const double breath = intake.Band(Noise(t, 2), 1700, 0.8) * (0.05 + 0.25 * pressure);
        return floor.High(silencer.Low(std::tanh(1.2 * voiced) + breath, 3000), 40);
    };
    return WithLoudness(Loop(3.0, wave), -20);
}

Samples GearChange() {
    Filter valve, exhaust;
    const auto wave = [&](double t) {
        const double hiss =
            valve.Band(Noise(t), 2500 + 2500 * Decay(t, 0.1), 2.5) * Ramp(t, 0.03) * Decay(t, 0.08);
        const double pop = exhaust.Low(Noise(t, 1), 900, 2) * Decay(t, 0.025);
        return Thud(t, 85, 0.045) + 0.3 * Clang(t, 760, 0.025) + 2.0 * pop + 1.3 * hiss;
    };
    return WithPeak(OneShot(0.3, wave), -8);
}

Samples SkidLoop() {
    Filter wander, shake, grip, scrub, rumble;
    const auto wave = [&](double t) {
        const double slip = 60 * wander.Low(Noise(t, 1), 4) + 1.5 * shake.Low(Noise(t, 2), 90);
        const double phase = 880 * t + slip;
        // The last tone takes the slip with the opposite sign, so it falls when the others rise.
        const double squeal =
            Sine(phase) + 0.4 * Sine(2 * phase) + 0.15 * Sine(3 * phase) + 0.45 * Sine(1130 * t - slip);
        const double bite = 1.0 + 11.0 * grip.Low(Noise(t, 3), 25);
        return 0.3 * squeal * bite + 0.8 * scrub.Band(Noise(t), 1400, 1.6) +
               1.5 * rumble.Band(Noise(t, 4), 260, 1);
    };
    return WithLoudness(Loop(2.0, wave), -24);
}

Samples Impact() {
    Filter crunch, grain, debris;
    const auto wave = [&](double t) {
        const double crumple = crunch.Low(Noise(t), 500 + 4500 * Decay(t, 0.05)) * Decay(t, 0.08);
        const double rattle =
            std::abs(14 * grain.Low(Noise(t, 1), 70)) * debris.Band(Noise(t, 2), 3200, 1.5) * Decay(t, 0.12);
        return std::tanh(1.2 * Thud(t, 58, 0.1) + 2.0 * crumple + 0.4 * Clang(t, 277, 0.16) + 0.8 * rattle);
    };
    return WithPeak(OneShot(0.6, wave), -8);
}

Samples BoostStart() {
    Filter rush;
    // Keeps its own phase, since the pitch changes: `Sine(hertz * t)` with a moving `hertz` would
    // give another pitch than intended.
    Oscillator turbine;
    const auto wave = [&](double t) {
        // Takes the turbine from 400 towards 1800 Hz, where the whine of `BoostLoop` lies and
        // `BoostEnd` starts its fall; the three need to change together.
        const double rise = 1.0 - Decay(t, 0.22);
        const double whoosh =
            2.6 * rush.Band(Noise(t), 300 + 3200 * rise, 1.6) + 0.18 * turbine.Sine(400 + 1400 * rise);
        return 0.8 * Thud(t, 52, 0.13) + whoosh * Ramp(t, 0.07) * Decay(t, 0.28) * Ramp(0.9 - t, 0.3);
    };
    return WithPeak(OneShot(0.9, wave), -8);
}

Samples BoostLoop() {
    Filter flicker, flame, jet;
    const auto wave = [&](double t) {
        const double roar = flame.Band(Noise(t), 240, 0.7) * (1.0 + 9.0 * flicker.Low(Noise(t, 1), 35));
        // In 2 s these tones make 3600 and 8 whole cycles, so they go on unbroken when the loop
        // restarts.
        const double whine = Sine(1800 * t + 1.2 * Sine(4 * t));
        return 3.0 * roar + 0.8 * jet.Band(Noise(t, 2), 2600 + 300 * Sine(t), 1.1) + 0.05 * whine;
    };
    return WithLoudness(Loop(2.0, wave), -23);
}

Samples BoostEnd() {
    Filter rush;
    Oscillator turbine;
    const auto wave = [&](double t) {
        const double fall = Decay(t, 0.2);
        const double flutter = 1.0 + 0.5 * Sine(19 * t);
        return (rush.Band(Noise(t), 350 + 2800 * fall, 1.8) * flutter +
                0.08 * turbine.Sine(300 + 1500 * fall)) *
               fall * Ramp(0.6 - t, 0.2);
    };
    return WithPeak(OneShot(0.6, wave), -11);
}

}  // namespace Synth
