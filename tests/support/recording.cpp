/*
 * Makes a test tone and measures what a game plays. Record renders one step's worth of sound after
 * each step into a growing buffer, which Rms and Peak then read.
 */
#include "support/recording.h"

#include <cmath>

#include "engine/audio/audio.h"

namespace Testing {

using namespace Engine;

std::string ToneWav(float seconds) {
    constexpr int Rate = 2000;
    const int frames = RoundToInt(seconds * Rate);
    std::string file;
    // Appends each value's raw bytes, so the argument's type sets the field's width: four for an
    // int, two for a short.
    const auto put = [&](auto... values) {
        (file.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };

    file += "RIFF";
    // The bytes that follow this field: 36 of headers and two a sample, so 4036 for one second.
    put(36 + 2 * frames);
    file += "WAVEfmt ";
    put(16, short{1}, short{1}, Rate, 2 * Rate, short{2}, short{16});
    file += "data";
    put(2 * frames);
    // The sine repeats every 5 samples, and 2000 / 5 gives 400 Hz.
    for (int frame = 0; frame < frames; ++frame) put(static_cast<short>(16384 * std::sin(0.4 * Pi * frame)));
    return file;
}

Vec2 Recording::Rms() const {
    Vec2 sum;
    for (std::size_t i = 0; i < samples.size(); ++i) sum[static_cast<int>(i % 2)] += samples[i] * samples[i];
    return glm::sqrt(sum / static_cast<float>(samples.size() / 2));
}

float Recording::Peak() const {
    // The projection compares magnitudes, but max returns the sample with its sign, hence the
    // outer abs. There must be at least one sample.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

Recording Record(Harness& game, float seconds) {
    const auto samplesPerStep =
        2 * static_cast<std::size_t>(RoundToInt(Audio::LoopbackRate * Harness::FrameSeconds));
    Recording recording;
    for (int steps = RoundToInt(seconds / Harness::FrameSeconds); steps > 0; --steps) {
        game.Step();
        recording.samples.resize(recording.samples.size() + samplesPerStep);
        // The span is taken after the resize, which may move the buffer.
        Audio::Current().Render(std::span(recording.samples).last(samplesPerStep));
    }
    return recording;
}

}  // namespace Testing
