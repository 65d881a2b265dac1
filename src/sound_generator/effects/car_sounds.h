#pragma once

#include "synth/samples.h"

// Their levels leave room for the music, and for all of them to sound at once.
namespace Synth {

/// Made for pitches from 0.6 to 2.2.
Samples EngineLoop();

Samples GearChange();
Samples SkidLoop();
Samples Impact();
Samples BoostStart();
Samples BoostLoop();
Samples BoostEnd();

}  // namespace Synth
