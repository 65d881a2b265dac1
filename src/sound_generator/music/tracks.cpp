/*
 * Writes three songs out as data and hands each to Perform, which returns it as samples. A section
 * is one stretch of a song: a row of chords, and patterns for the parts that play over them. In a
 * melody or bells line, '|' parts the bars and each note carries its length after a colon; each
 * bar adds up to 16, as in 3+3+4+2+2+2. Such a line has as many bars as its section has chords, so
 * change the two together. Sections are named so that a song can list them in playing order and
 * build later ones with Lifted.
 */
#include "music/tracks.h"

#include "music/instruments.h"
#include "music/song.h"

namespace Synth {
namespace {

// One stroke and fifteen '-' marks make sixteen, the same length as a note written C6:16.
constexpr std::string_view WholeBar = "x---------------";

/// The same again, with more going on.
Section Lifted(Section section, std::string_view arpeggio, std::string_view bells) {
    // The section came in by value, so the one it was made from stays as it was and can still be
    // played earlier in the song. Chords, beat, bass, harmony, melody and the rises flag carry
    // over.
    section.arpeggio = arpeggio;
    section.bells = bells;
    return section;
}

}  // namespace

Samples NightDrive() {
    // Four chords, so four bars. With a kick on each beat, that is 16 beats, or 7.5 seconds at 128
    // a minute.
    const Section intro{
        .chords = "Am Am F G",
        .beat = {.kick = "x...", .snare = ".", .closedHat = "..x."},
        .bass = "0-",
        .harmony = WholeBar,
        .arpeggio = "02324232",
    };
    // The tune ends on G#4 and B4 because the last chord is E, whose third is G#. Another chord
    // there needs other notes.
    const Section verse{
        .chords = "Am Am F G Am Am Dm E",
        .beat = {.kick = "x...", .snare = "....x...", .closedHat = "o.x."},
        .bass = "0-000-000-000-30",
        .harmony = WholeBar,
        .melody =
            "A4:3 C5:3 E5:4 D5:2 C5:2 D5:2 | E5:6 A4:6 -:4 | A4:3 C5:3 F5:4 E5:2 C5:2 A4:2 |"
            " B4:6 D5:6 -:4 | A4:3 C5:3 E5:4 D5:2 C5:2 D5:2 | E5:6 A5:6 G5:4 |"
            " F5:3 E5:3 D5:4 C5:2 D5:2 F5:2 | E5:8 G#4:4 B4:4",
        .rises = true,
    };
    const Section chorus{
        .chords = "F G Am C F G Am Am",
        .beat = {.kick = "x...", .snare = "....x...", .closedHat = "oo.o", .openHat = "..x."},
        .bass = "0030",
        .harmony = WholeBar,
        .arpeggio = "02324232",
        .melody =
            "A5:6 G5:2 F5:2 E5:2 F5:4 | G5:6 D5:6 B4:2 D5:2 | E5:3 E5:3 G5:2 A5:4 G5:2 E5:2 |"
            " G5:10 -:2 E5:2 G5:2 | A5:6 G5:2 F5:2 G5:2 A5:4 | B5:6 G5:6 D5:2 G5:2 |"
            " C6:3 B5:3 A5:2 E5:4 G5:4 | A5:12 -:4",
    };
    // The bells carry the tune here, in place of a melody. Like the verse, this sets the rises
    // flag and leads into chorus material.
    const Section bridge{
        .chords = "Dm Am F C Dm Am F E",
        .beat = {.kick = "x.........x.....", .snare = "........x.......", .closedHat = "x.o."},
        .bass = "0---------0---2-",
        .harmony = WholeBar,
        .arpeggio = "0.2.3.2.",
        .bells =
            "F5:6 E5:2 D5:4 A5:4 | E5:6 C5:2 A4:8 | C5:6 F5:2 A5:4 C6:4 | G5:12 E5:4 |"
            " F5:6 E5:2 D5:4 A5:4 | C6:6 B5:2 A5:8 | A5:4 G5:4 F5:4 A5:4 | G#5:8 B5:8",
        .rises = true,
    };
    // The chorus melody still sounds under these bells, so they mostly hold long notes, and they
    // need eight bars to match its eight chords.
    const Section finale = Lifted(chorus, "23454323",
                                  "C6:16 | -:8 B5:4 D6:4 | C6:16 | -:4 E6:4 C6:8 | C6:16 | -:8 D6:8 | E6:16 |"
                                  " -:4 E6:4 C6:4 A5:4");
    return Perform({128, PluckedBass, Strings, SawLead, {intro, verse, chorus, bridge, finale}, "Am"});
}

Samples OpenSky() {
    const Section intro{
        .chords = "D D G A",
        .beat = {.kick = "x...", .snare = ".", .closedHat = "o.x."},
        .bass = "0-3.",
        .harmony = "x-.x-.x-..x-x-..",
    };
    const Section verse{
        .chords = "D Bm G A D Bm Em A",
        .beat = {.kick = "x.....x.x.......", .snare = "....x...", .closedHat = "x.o."},
        .bass = "0--0--3-0-.0-2-.",
        .harmony = "..x-",
        .melody =
            "F#5:2 A5:2 -:2 F#5:2 E5:2 D5:4 E5:2 | F#5:3 D5:3 B4:6 -:4 |"
            " D5:2 G5:2 -:2 D5:2 B4:2 D5:4 G5:2 | F#5:3 E5:3 C#5:2 E5:4 -:4 |"
            " F#5:2 A5:2 -:2 F#5:2 E5:2 D5:4 E5:2 | F#5:3 A5:3 B5:6 A5:2 F#5:2 |"
            " G5:3 F#5:3 E5:2 B4:4 D5:4 | C#5:3 D5:3 E5:6 -:4",
    };
    // Half as long as the verse. The melody climbs through the notes of each chord in turn, B4 E5
    // G5 over Em and then C#5 F#5 A5 over F#m, so its order depends on the order of the chords.
    const Section climb{
        .chords = "Em F#m G A",
        .beat = {.kick = "x...", .snare = "....x..o", .closedHat = "xo"},
        .bass = "0-",
        .harmony = "x--x--x-",
        .melody = "B4:3 E5:3 G5:6 E5:4 | C#5:3 F#5:3 A5:6 F#5:4 | D5:3 G5:3 B5:6 G5:4 | A5:6 B5:6 C#6:4",
        .rises = true,
    };
    // The harmony repeats the intro's rhythm: strokes on steps 1, 4, 7, 11 and 13, of which only 1
    // and 13 fall on a beat.
    const Section chorus{
        .chords = "G A F#m Bm G A D D",
        .beat = {.kick = "x...", .snare = "....x...", .closedHat = "xo.o", .openHat = "..x."},
        .bass = "0-3.0-33",
        .harmony = "x-.x-.x-..x-x-..",
        .arpeggio = "0.1.2.3.",
        .melody =
            "D6:4 B5:2 G5:4 A5:2 B5:4 | A5:6 E5:4 F#5:2 G5:4 | A5:4 F#5:2 C#5:4 E5:2 A5:4 |"
            " F#5:10 -:2 F#5:2 A5:2 | D6:4 B5:2 G5:4 A5:2 B5:4 | C#6:4 A5:2 E5:4 A5:2 C#6:4 |"
            " D6:3 A5:3 F#5:2 G5:2 F#5:2 E5:4 | D5:12 -:4",
    };
    // The arpeggio has six marks, which do not divide a bar of 16; the other patterns in these
    // songs are 1, 2, 4, 8, 16 or 32 marks long. The last two chords, A# and C, lie outside D
    // major, and the bells spell out their notes.
    const Section bridge{
        .chords = "Bm G D A Bm G A# C",
        .beat = {.kick = "x.....x.........", .snare = "........x.......", .closedHat = "..x."},
        .bass = "0-----0-----2-3-",
        .harmony = WholeBar,
        .arpeggio = "012321",
        .bells =
            "B5:6 F#5:6 D5:4 | G5:6 D5:6 B4:4 | A4:4 D5:4 F#5:4 A5:4 | E5:16 | B5:6 F#5:6 D5:4 |"
            " G5:6 B5:6 D6:4 | D6:6 A#5:6 F5:4 | E5:4 G5:4 C6:8",
        .rises = true,
    };
    // The bells rest through bars 1, 3 and 5 and answer in bars 2 and 4, which leaves the chorus
    // melody room.
    const Section finale = Lifted(chorus, "01234321",
                                  "-:16 | -:4 C#6:4 E6:8 | -:16 | -:4 D6:4 B5:8 | -:16 | E6:16 | F#6:16 |"
                                  " -:4 A5:4 D6:4 F#6:4");
    return Perform({150, PluckedBass, Brass, PulseLead, {intro, verse, climb, chorus, bridge, finale}, "D"});
}

Samples FreeFall() {
    // Kick and snare run for 32 marks, two bars, so the second bar differs from the first. The
    // verse uses the whole beat, and the chorus its kick and snare.
    constexpr Beat Broken{.kick = "x.........x.....x.x.......x.....",
                          .snare = "....x..o....x.......x..o.o..x..o",
                          .closedHat = "x.x.x.xo"};
    // Eight bars, the longest intro of the three: 32 beats at 172 a minute take about 11 seconds.
    const Section intro{
        .chords = "F#m F#m D E F#m F#m D C#",
        .beat = {.kick = "x.........x.....", .snare = "....x...", .closedHat = "x.o."},
        .bass = "0---------0-----",
        .harmony = WholeBar,
        .arpeggio = "3.2.03.2.04.3.2.",
    };
    const Section verse{
        .chords = "F#m F#m D E F#m F#m Bm C#",
        .beat = Broken,
        .bass = "0-----0-..0---3-",
        .harmony = WholeBar,
        .melody =
            "C#5:6 F#5:6 G#5:4 | A5:6 G#5:2 F#5:4 C#5:4 | D5:6 F#5:6 A5:4 | G#5:12 -:4 |"
            " C#5:6 F#5:6 G#5:4 | A5:6 B5:2 C#6:4 A5:4 | B5:6 F#5:6 D5:4 | C#5:8 E#5:4 G#5:4",
        .rises = true,
    };
    // The beat is filled by position, so it relies on the order kick, snare, closed hat, open hat.
    // Bars 3 and 7 of the melody differ only in their last note: E5 over the E chord, E#5 over C#,
    // whose third it is.
    const Section chorus{
        .chords = "D A E F#m D A C# F#m",
        .beat = {Broken.kick, Broken.snare, "xoxo", "......x........."},
        .bass = "0--0--0---0-3-2-",
        .harmony = WholeBar,
        .arpeggio = "3.2.03.2.04.3.2.",
        .melody =
            "A5:10 F#5:2 A5:2 B5:2 | C#6:10 B5:2 A5:4 | B5:6 G#5:6 E5:4 | F#5:12 -:4 |"
            " A5:10 F#5:2 A5:2 B5:2 | C#6:6 E6:6 C#6:4 | B5:6 G#5:6 E#5:4 | F#5:12 -:4",
    };
    const Section glide{
        .chords = "Bm F#m D A Bm F#m D C#",
        .beat = {.kick = "x...............", .snare = "........x.......", .closedHat = "o.o.x.o."},
        .bass = "0---------------",
        .harmony = WholeBar,
        .arpeggio = "0.2.3.4.",
        .bells =
            "D6:8 B5:4 F#5:4 | A5:16 | F#5:8 A5:4 D6:4 | C#6:16 | D6:8 B5:4 F#5:4 | A5:8 C#6:8 |"
            " D6:8 A5:8 | G#5:16",
        .rises = true,
    };
    // The verse has no arpeggio of its own, so this adds one under the same melody. The rises flag
    // comes along too, and again chorus material follows.
    const Section reprise = Lifted(verse, "0.2.3.2.", "");
    const Section finale = Lifted(chorus, "02343202",
                                  "F#6:16 | E6:16 | -:16 | -:4 A5:4 C#6:4 F#6:4 | F#6:16 | A5:16 | -:16 |"
                                  " -:4 C#6:4 A5:4 F#5:4");
    return Perform(
        {172, GrowlingBass, Strings, GlassLead, {intro, verse, chorus, glide, reprise, finale}, "F#m"});
}

}  // namespace Synth
