/*
 * Turns text into notes, and notes into sound. `ReadMelody` gives notes directly, while
 * `ReadChords` gives chords that `Accompany` combines with a figure; both ways end in a list of
 * `Note` that `Play` adds to a mix. Time counts in steps until `Play` applies the tempo.
 */
#include "music/notation.h"

#include <array>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Synth {
namespace {

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Semitones above C of the letter, and sharp if any, that the word begins with.
int PitchClass(const std::string& word) {
    // The place in this string is the number of semitones, with dots for the sharps: A is at 9, so
    // "A#" gives 10.
    const std::size_t natural = std::string_view("C.D.EF.G.A.B").find(word[0]);
    if (natural == std::string_view::npos) throw std::runtime_error("no such note: " + word);
    return static_cast<int>(natural) + (word[1] == '#');
}

int KeyFrom(int lowestKey, int pitchClass) {
    // The lowest key of that pitch class at or above `lowestKey`. For C from 55 it is 55 + (0 + 12
    // - 7) % 12 = 60.
    return lowestKey + (pitchClass + 12 - lowestKey % 12) % 12;
}

std::vector<int> Keys(const Chord& chord, char symbol, int lowestKey) {
    const std::array intervals{0, chord.third, 7};
    std::vector<int> keys;
    if (symbol == 'x') {
        // Moves each note into the octave by itself, which inverts chords: from 55, C gives 60,
        // 64, 55 and F gives 65, 57, 60.
        for (const int interval : intervals) keys.push_back(KeyFrom(lowestKey, chord.root + interval));
    } else if (symbol >= '0' && symbol <= '9') {
        const int tone = symbol - '0';
        // Three tones make an octave: 4 is the third again, 12 semitones up.
        keys.push_back(KeyFrom(lowestKey, chord.root) + intervals[tone % 3] + tone / 3 * 12);
    } else if (symbol != '-' && symbol != '.') {
        throw std::runtime_error(std::string("no such sign in a figure: ") + symbol);
    }
    return keys;
}

}  // namespace

std::vector<Note> ReadMelody(std::string_view text) {
    std::vector<Note> notes;
    int step = 0;
    int barEnd = 0;
    // The added bar line has the last bar checked too; empty text gets none, as it holds no bar.
    for (const std::string& word : Words(std::string(text) + (text.empty() ? "" : " |"))) {
        if (word == "|") {
            barEnd += StepsPerBar;
            // Both count from the start of the text, so a note cannot reach across a bar line.
            if (step != barEnd) throw std::runtime_error("a bar does not add up in: " + std::string(text));
            continue;
        }
        const std::size_t colon = word.find(':');
        const int length = std::stoi(word.substr(colon + 1));
        // A rest moves only the step. The octave is the one digit before the colon: A4 gives 9 +
        // 12 * 5 = 69.
        if (word[0] != '-')
            notes.push_back({step, length, PitchClass(word) + 12 * (word.at(colon - 1) - '0' + 1)});
        step += length;
    }
    return notes;
}

std::vector<Chord> ReadChords(std::string_view text) {
    std::vector<Chord> chords;
    for (const std::string& word : Words(text))
        chords.push_back({PitchClass(word), word.ends_with('m') ? 3 : 4});
    return chords;
}

std::vector<Note> Accompany(const std::vector<Chord>& chords, std::string_view figure, int lowestKey) {
    std::vector<Note> notes;
    for (std::size_t step = 0; !figure.empty() && step < chords.size() * StepsPerBar; ++step) {
        const std::size_t at = step % figure.size();
        // A hold ends with the figure and does not run on into its repetition.
        const std::size_t end = std::min(figure.find_first_not_of('-', at + 1), figure.size());
        for (const int key : Keys(chords[step / StepsPerBar], figure[at], lowestKey))
            notes.push_back({static_cast<int>(step), static_cast<int>(end - at), key});
    }
    return notes;
}

void Play(Samples& mix, const std::vector<Note>& notes, Instrument instrument, double start,
          double stepSeconds) {
    constexpr double Breath = 0.25;  // Of a step, so that a repeated note is heard as two.
    for (const Note& note : notes) {
        const double hertz = 440.0 * std::exp2((note.key - 69) / 12.0);
        Add(mix, instrument(hertz, (note.length - Breath) * stepSeconds), start + note.step * stepSeconds);
    }
}

}  // namespace Synth
