/*
 * Renders a song in two stages. `Record` places one section after another at `now_` on five
 * separate tracks, moves `now_` to the section's end and remembers when the kicks fall. `MixDown`
 * then brings the tracks to one length, adds effects, balances them by loudness and limits the
 * sum. It comes after the last section, since the kicks of the whole song shape the backing.
 */
#include "music/song.h"

#include "music/drums.h"
#include "music/instruments.h"
#include "synth/space.h"
#include "synth/waves.h"

namespace Synth {
namespace {

constexpr int LowestBassKey = 33;      // A1
constexpr int LowestHarmonyKey = 55;   // G3
constexpr int LowestArpeggioKey = 57;  // A3
constexpr double RingOutSeconds = 2.0;

/// Takes the snare's place in a section's last bar.
constexpr std::string_view Fill = "....x...x.ooxoxx";

/// Leaves quiet samples alone, and bends the loudest to stay below full scale.
double Limit(double sample) {
    constexpr double Knee = 0.5, Room = 0.35;
    // A sample of 1.0 is 0.5 over the knee and comes out as 0.5 + 0.35 * tanh(1.43) = 0.81;
    // nothing gets past 0.85. The curve leaves the knee with slope 1, so there is no kink.
    const double excess = std::abs(sample) - Knee;
    return excess > 0.0 ? std::copysign(Knee + Room * std::tanh(excess / Room), sample) : sample;
}

/// Records each player on a track of their own, section after section.
class Studio {
public:
    // A step is a quarter of a beat: 0.125 s at 120 beats per minute.
    explicit Studio(const Song& song) : song_(song), step_(15.0 / song.beatsPerMinute) {}

    void Record(const Section& section) {
        const std::vector<Chord> chords = ReadChords(section.chords);
        const std::size_t steps = chords.size() * StepsPerBar;
        RecordDrums(section.beat, steps);
        Play(bass_, Accompany(chords, section.bass, LowestBassKey), song_.bass, now_, step_);
        Play(harmony_, Accompany(chords, section.harmony, LowestHarmonyKey), song_.harmony, now_, step_);
        Play(arpeggio_, Accompany(chords, section.arpeggio, LowestArpeggioKey), Pluck, now_, step_);
        Play(lead_, ReadMelody(section.melody), song_.lead, now_, step_);
        Play(lead_, ReadMelody(section.bells), Bell, now_, step_);
        now_ += static_cast<double>(steps) * step_;

        // Laid back from the end just reached, so that the riser peaks as the next section starts.
        // A song's first section needs two bars to rise, or this would start before time 0.
        const double rise = 2 * StepsPerBar * step_;
        if (section.rises) Add(drums_, Riser(rise), now_ - rise);
    }

    Samples MixDown(double seconds) {
        for (Samples* track : {&drums_, &bass_, &harmony_, &arpeggio_, &lead_})
            track->resize(SampleCount(seconds));

        // The bass joins after the reverb and stays dry. The ducking comes last, so that it dips
        // the reverb's tail as well; drums and lead are left out of it.
        Samples backing = WithLoudness(harmony_, -25);
        Add(backing, WithLoudness(WithEcho(arpeggio_, 3 * step_, 0.35), -28));
        backing = WithReverb(std::move(backing), 0.35);
        Add(backing, WithLoudness(bass_, -20));
        DuckUnderKicks(backing);

        Samples mix = WithLoudness(WithReverb(drums_, 0.12), -19.5);
        Add(mix, backing);
        Add(mix, WithLoudness(WithReverb(WithEcho(lead_, 3 * step_, 0.22), 0.25), -20.5));
        mix = WithLoudness(std::move(mix), -15);
        return Sample(seconds, [&](double t) { return Limit(mix[SampleCount(t)]) * Ramp(seconds - t, 1.0); });
    }

    double Now() const { return now_; }

private:
    void RecordDrums(const Beat& beat, std::size_t steps) {
        Add(drums_, Crash(), now_);
        for (const double time : Strike(Kick(), beat.kick, 0, steps)) kickTimes_.push_back(time);
        Strike(ClosedHat(), beat.closedHat, 0, steps);
        Strike(OpenHat(), beat.openHat, 0, steps);
        // Leaves the last bar to the fill, which starts on its first character because `steps` is
        // a multiple of 16. This needs at least one chord: `steps` is unsigned, and 0 less a bar
        // would wrap.
        Strike(Snare(), beat.snare, 0, steps - StepsPerBar);
        if (!beat.snare.empty()) Strike(Snare(), Fill, steps - StepsPerBar, steps);
    }

    /// Gives the times of the hits.
    std::vector<double> Strike(const Samples& drum, std::string_view pattern, std::size_t from,
                               std::size_t to) {
        std::vector<double> times;
        for (std::size_t step = from; !pattern.empty() && step < to; ++step) {
            const char hit = pattern[step % pattern.size()];
            if (hit == '.') continue;
            times.push_back(now_ + static_cast<double>(step) * step_);
            Add(drums_, drum, times.back(), hit == 'x' ? 1.0 : 0.4);
        }
        return times;
    }

    /// Makes room for each kick, which also makes held notes pulse with the beat.
    void DuckUnderKicks(Samples& track) const {
        // Drops to 0.4 within 4 ms, stays there until 20 ms and is back at 1 by 180 ms.
        const Samples dip =
            Sample(0.18, [](double t) { return 1.0 - 0.6 * Ramp(t, 0.004) * Ramp(0.18 - t, 0.16); });
        for (const double time : kickTimes_) {
            // `at` throws past the end, so the mix must last 0.18 s beyond the last kick;
            // `RingOutSeconds` sees to that.
            for (std::size_t i = 0; i < dip.size(); ++i) track.at(SampleCount(time) + i) *= dip[i];
        }
    }

    const Song& song_;
    double step_;  ///< Seconds.
    double now_ = 0.0;
    Samples drums_, bass_, harmony_, arpeggio_, lead_;
    std::vector<double> kickTimes_;
};

}  // namespace

Samples Perform(const Song& song) {
    Studio studio(song);
    for (const Section& section : song.sections) studio.Record(section);
    // Taken before the last chord is recorded, which moves `Now()` on by a further bar, so the
    // ring-out counts from where that chord is struck.
    const double seconds = studio.Now() + RingOutSeconds;
    studio.Record({.chords = song.lastChord,
                   .beat = {.kick = "x..............."},
                   .bass = "0-------........",
                   .harmony = "x-----------...."});
    return studio.MixDown(seconds);
}

}  // namespace Synth
