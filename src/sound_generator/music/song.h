#pragma once

#include <string_view>
#include <vector>

#include "music/notation.h"

namespace Synth {

/// A character to a step, repeated: "x" is a hit, "o" a soft one, "." a rest.
struct Beat {
    std::string_view kick;
    std::string_view snare;
    std::string_view closedHat;
    std::string_view openHat;
};

/// As many bars as it has chords. It opens with a crash, and ends with a fill if it has a snare.
/// What is left empty is silent. The texts are explained in notation.h.
struct Section {
    std::string_view chords;
    Beat beat;
    std::string_view bass;
    std::string_view harmony;
    std::string_view arpeggio;
    std::string_view melody;
    std::string_view bells;  ///< A second melody.
    bool rises = false;      ///< Its last two bars build up to the next section.
};

struct Song {
    double beatsPerMinute;
    Instrument bass;
    Instrument harmony;
    Instrument lead;
    std::vector<Section> sections;
    std::string_view lastChord;  ///< Is struck once, and rings out.
};

/// Plays and mixes it. All songs come out equally loud.
Samples Perform(const Song& song);

}  // namespace Synth
