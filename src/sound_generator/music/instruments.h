/*
 * Melodic voices with one signature, so that `Play` and a `Song` can take any of them. A note
 * outlasts `seconds` by its release, 0.025 to 0.4 s.
 */
#pragma once

#include "synth/samples.h"

// Each is an Instrument.
namespace Synth {

Samples PluckedBass(double hertz, double seconds);
Samples GrowlingBass(double hertz, double seconds);
Samples Strings(double hertz, double seconds);
Samples Brass(double hertz, double seconds);
Samples Pluck(double hertz, double seconds);
Samples Bell(double hertz, double seconds);
Samples SawLead(double hertz, double seconds);
Samples PulseLead(double hertz, double seconds);
Samples GlassLead(double hertz, double seconds);

}  // namespace Synth
