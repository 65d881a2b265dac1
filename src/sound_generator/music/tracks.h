#pragma once

#include "synth/samples.h"

// A race joins its first track anywhere in the first 40 seconds, so none has a long introduction.
namespace Synth {

/// A minor, 128 beats a minute: a steady four to the floor under a wide lead.
Samples NightDrive();

/// D major, 150: bright and bouncing, with brass on the off-beats.
Samples OpenSky();

/// F sharp minor, 172: a broken beat and a growling bass under long notes.
Samples FreeFall();

}  // namespace Synth
