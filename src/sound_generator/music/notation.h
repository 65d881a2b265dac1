#pragma once

#include <string_view>
#include <vector>

#include "synth/samples.h"

// Music is written as text, in steps of a sixteenth note. Text that makes no sense throws.
namespace Synth {

inline constexpr int StepsPerBar = 16;

struct Note {
    int step;
    int length;  ///< Steps.
    int key;     ///< Semitones; 69 is A4, 440 Hz.
};

struct Chord {
    int root;   ///< Semitones above C.
    int third;  ///< Semitones above the root.
};

/// Makes one note that is held for `seconds`; it may ring on for longer.
using Instrument = Samples (*)(double hertz, double seconds);

/// "A4:6 C#5:2 -:8 | ...": note or rest, and its length. Each bar must be full.
std::vector<Note> ReadMelody(std::string_view text);

/// "Am F C G": a bar each.
std::vector<Chord> ReadChords(std::string_view text);

/// Repeats a figure, a character to a step, over the chords. Digits count up the chord's notes (0 root,
/// 1 third, 2 fifth, 3 octave, ...), "x" strikes them together, "-" holds and "." rests. The root, or
/// for "x" every note, lies in the octave from `lowestKey` up, so chords change by small moves.
std::vector<Note> Accompany(const std::vector<Chord>& chords, std::string_view figure, int lowestKey);

void Play(Samples& mix, const std::vector<Note>& notes, Instrument instrument, double start,
          double stepSeconds);

}  // namespace Synth
