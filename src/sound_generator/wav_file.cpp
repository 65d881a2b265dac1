/*
 * Builds the whole WAV file in memory as nested chunks, then writes it in one go.
 */
#include "wav_file.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace Synth {
namespace {

void Put(std::string& bytes, std::size_t value, int size) {
    // Lowest byte first, as WAV wants: 32000 in four bytes is 00 7D 00 00.
    for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> 8 * byte);
}

std::string Chunk(std::string tag, const std::string& content) {
    // The size counts the content alone, without tag or size field. Contents here have even
    // lengths, so no padding is needed.
    Put(tag, content.size(), 4);
    return tag + content;
}

std::string Format() {
    constexpr int Pcm = 1, Channels = 1, BytesPerFrame = 2, BitsPerSample = 16;
    std::string bytes;
    Put(bytes, Pcm, 2);
    Put(bytes, Channels, 2);
    Put(bytes, SampleRate, 4);
    Put(bytes, SampleRate * BytesPerFrame, 4);
    Put(bytes, BytesPerFrame, 2);
    Put(bytes, BitsPerSample, 2);
    return bytes;
}

std::string Data(const Samples& sound) {
    std::string bytes;
    for (const double sample : sound) {
        // Negated so that NaN, which fails every comparison, throws too.
        if (!(std::abs(sample) <= 1.0)) throw std::runtime_error("the sound clips");
        Put(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), 2);
    }
    return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Samples& sound) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed so that a failed write shows in the check below.
    stream << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", Data(sound))) << std::flush;
    if (!stream) throw std::runtime_error("cannot write the file");
}

}  // namespace Synth
