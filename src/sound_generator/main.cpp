/*
 * Renders the clips of a table, one after another, to WAV files below the folder named by the sole
 * argument. The first failure ends the run with status 1 and leaves the clips already written in
 * place; a wrong number of arguments gives 2.
 */
#include <iostream>

#include "effects/car_sounds.h"
#include "effects/race_sounds.h"
#include "music/tracks.h"
#include "wav_file.h"

namespace {

using namespace Synth;

struct Clip {
    const char* path;
    Samples (*make)();
};

constexpr Clip Clips[] = {
    {"sounds/engine.wav", EngineLoop},
    {"sounds/gear_change.wav", GearChange},
    {"sounds/skid.wav", SkidLoop},
    {"sounds/impact.wav", Impact},
    {"sounds/boost_start.wav", BoostStart},
    {"sounds/boost_loop.wav", BoostLoop},
    {"sounds/boost_end.wav", BoostEnd},
    {"sounds/pickup.wav", Pickup},
    {"sounds/count.wav", Count},
    {"sounds/go.wav", Go},
    {"sounds/win.wav", Win},
    {"music/track1.wav", NightDrive},
    {"music/track2.wav", OpenSky},
    {"music/track3.wav", FreeFall},
};

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::cerr << "usage: sound_generator FOLDER\n";
        return 2;
    }
    for (const Clip& clip : Clips) {
        try {
            // The sound is complete before `WriteWav` runs, so an error in synthesis, such as a
            // bar that does not add up, leaves this clip's file untouched.
            WriteWav(std::filesystem::path(arguments[1]) / clip.path, clip.make());
        } catch (const std::exception& error) {
            std::cerr << clip.path << ": " << error.what() << '\n';
            return 1;
        }
    }
}
