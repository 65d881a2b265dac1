/*
 * Tuned signals with reverb, already faded out and set to their peak.
 */
#pragma once

#include "synth/samples.h"

namespace Synth {

Samples Pickup();
Samples Count();
Samples Go();
Samples Win();

}  // namespace Synth
