#pragma once

namespace Engine {

/// Where the sound goes. The game behaves the same with each.
enum class AudioOutput {
    None,      ///< Nowhere, and no device is opened.
    Speakers,  ///< The system's sound device; without one, nowhere after one warning.
    Loopback,  ///< Into memory, through Audio::Render.
};

}  // namespace Engine
