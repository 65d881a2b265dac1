/*
 * Reads WAV files in two stages. Decode checks the headers and notes where the samples lie,
 * without loading them; ReadSamples opens the file again and reads them from there. A file that
 * Decode cannot take makes it throw, whereas a later failure to read is only logged.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read straight into memory");

// The letters have no terminating zero, so the comparison gives their length itself.
struct Tag {
    char letters[4];

    bool operator==(std::string_view text) const { return text == std::string_view(letters, 4); }
};

struct ChunkHeader {
    Tag tag;
    std::uint32_t size;
};

// Filled straight from the file, so the order and widths of the fields must stay as they are. They
// add up to 16 bytes without padding.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

void Expect(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

bool ReadBytes(std::istream& stream, void* target, std::size_t count) {
    return stream.read(static_cast<char*>(target), static_cast<std::streamsize>(count)).good();
}

template <class T>
T Read(std::istream& stream) {
    T value;
    Expect(ReadBytes(stream, &value, sizeof value), "the file is cut short");
    return value;
}

/// Leaves the stream at the chunk's content, and gives its size.
std::uint32_t FindChunk(std::istream& stream, std::string_view tag) {
    // Skips the 8-byte RIFF header and the 4-byte WAVE tag. As each search starts here again, the
    // order of the chunks does not matter. If the tag is not found, reading runs off the end of
    // the file and throws.
    stream.seekg(sizeof(ChunkHeader) + sizeof(Tag));
    while (true) {
        const auto chunk = Read<ChunkHeader>(stream);
        if (chunk.tag == tag) return chunk.size;
        // Chunks are padded to an even length: one of 5 bytes is followed by the next after 6. The
        // sum is made in the wider type, so a huge size cannot wrap round.
        stream.seekg(std::streamoff{chunk.size} + chunk.size % 2, std::ios::cur);
    }
}

Format ReadFormat(std::istream& stream) {
    constexpr std::uint16_t Pcm = 1;
    Expect(Read<ChunkHeader>(stream).tag == "RIFF" && Read<Tag>(stream) == "WAVE", "not a WAV file");
    // A longer format chunk is fine, since the search for the data does not go on from here.
    Expect(FindChunk(stream, "fmt ") >= sizeof(Format), "the format is incomplete");
    const auto format = Read<Format>(stream);
    Expect(format.encoding == Pcm && format.bitsPerSample == 16, "expected 16-bit PCM");
    Expect(format.channels == 1 || format.channels == 2, "expected one or two channels");
    Expect(format.sampleRate >= 1000 && format.sampleRate <= 192000, "expected a rate of 1 to 192 kHz");
    return format;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    Expect(stream.is_open(), "the file cannot be opened");
    const Format format = ReadFormat(stream);
    const std::size_t bytes = FindChunk(stream, "data");
    const std::streamoff start = stream.tellg();
    // The size comes from the file itself, so it is checked before anything is allocated by it.
    Expect(static_cast<std::size_t>(start) + bytes <= std::filesystem::file_size(file),
           "the file is cut short");
    // Whole frames only: 10 bytes of stereo are 5 samples, which make 2 frames, and 4 samples are
    // kept.
    const std::size_t frames = bytes / sizeof(std::int16_t) / format.channels;
    Expect(frames > 0, "the file holds no sound");

    auto clip = std::make_shared<AudioClip>();
    clip->channels_ = format.channels;
    clip->sampleRate_ = static_cast<int>(format.sampleRate);
    clip->sampleCount_ = frames * format.channels;
    clip->file_ = file;
    clip->samplesStart_ = start;
    return clip;
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    // The samples start as zeros, so whatever cannot be read stays silent.
    std::vector<std::int16_t> samples(sampleCount_);
    std::ifstream stream(file_, std::ios::binary);
    if (!stream.seekg(samplesStart_) ||
        !ReadBytes(stream, samples.data(), samples.size() * sizeof(std::int16_t)))
        Log::Error("{}: the sound can no longer be read.", Path());
    return samples;
}

std::string AudioClip::Name() const {
    return std::filesystem::path(Path()).stem().string();
}

float AudioClip::Length() const {
    // The count covers all channels: 96000 stereo samples at 48000 Hz last 96000 / (2 * 48000) = 1
    // second.
    return static_cast<float>(sampleCount_) / static_cast<float>(channels_ * sampleRate_);
}

}  // namespace Engine
