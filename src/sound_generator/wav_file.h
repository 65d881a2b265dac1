#pragma once

#include <filesystem>

#include "synth/samples.h"

namespace Synth {

/// As 16-bit mono PCM, making the folders on the way. Throws if it cannot, or if the sound would clip.
void WriteWav(const std::filesystem::path& file, const Samples& sound);

}  // namespace Synth
