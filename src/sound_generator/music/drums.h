#pragma once

#include "synth/samples.h"

// Their levels are in balance with each other.
namespace Synth {

Samples Kick();
Samples Snare();
Samples ClosedHat();
Samples OpenHat();
Samples Crash();

/// Noise that swells and climbs, to announce what comes next.
Samples Riser(double seconds);

}  // namespace Synth
