/*
 * Builds short musical signals from beeps, or from melodies played on the instruments, and passes
 * them through `RingOut` for the reverb, the final fade and the peak level.
 */
#include "effects/race_sounds.h"

#include "music/drums.h"
#include "music/instruments.h"
#include "music/notation.h"
#include "synth/space.h"
#include "synth/waves.h"

namespace Synth {
namespace {

Samples Beep(double hertz, double seconds) {
    return OneShot(seconds, [&](double t) {
        const double tone =
            Sine(hertz * t) + 0.3 * Sine(2 * hertz * t) + 0.2 * Sine(3 * hertz * t) * Decay(t, 0.1);
        return tone * Ramp(t, 0.004) * Ramp(seconds - t, seconds / 2);
    });
}

/// Puts the sound in a room, and lets both die away within `seconds`.
Samples RingOut(Samples sound, double seconds, double peakDecibels) {
    // Adds silence for the reverb to ring in, or cuts what is too long: the last bell of `Pickup`
    // would sound until 1.03 s and is cut at 0.8, which the fade below hides.
    sound.resize(SampleCount(seconds));
    const Samples wet = WithReverb(std::move(sound), 0.2);
    return WithPeak(
        Sample(seconds, [&](double t) { return wet[SampleCount(t)] * Ramp(seconds - t, seconds / 3); }),
        peakDecibels);
}

}  // namespace

Samples Pickup() {
    Samples sound;
    Play(sound, ReadMelody("E5:1 A5:1 B5:1 E6:1 A6:12"), Bell, 0.0, 0.04);
    return RingOut(std::move(sound), 0.8, -7);
}

Samples Count() {
    return RingOut(Beep(440, 0.24), 0.5, -7);
}

Samples Go() {
    Samples sound = Beep(880, 0.75);
    // A fifth above the main tone, which itself lies an octave above the beep of `Count`.
    Add(sound, Beep(1320, 0.75), 0.0, 0.3);
    Add(sound, Beep(440, 0.75), 0.0, 0.4);
    return RingOut(std::move(sound), 1.1, -5);
}

Samples Win() {
    constexpr double Step = 0.085;
    Samples sound;
    for (const char* voice :
         {"A4:1 D5:1 F#5:1 A5:3 F5:2 A#5:3 G5:2 C6:3 | D6:12 -:4", "-:3 F#5:3 -:2 F5:3 -:2 E5:3 | F#5:12 -:4",
          "-:3 D4:5 D4:3 -:2 G4:3 | A4:12 -:4"})
        Play(sound, ReadMelody(voice), SawLead, 0.0, Step);
    Play(sound, ReadMelody("-:3 D2:5 A#1:5 C2:3 | D2:12 -:4"), PluckedBass, 0.0, Step);
    // Step 16 opens the second bar, at 1.36 s, where the voices land together on their last chord.
    Add(sound, Kick(), 16 * Step);
    Add(sound, Crash(), 16 * Step, 0.8);
    return RingOut(std::move(sound), 3.2, -4);
}

}  // namespace Synth
