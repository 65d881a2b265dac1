#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/mesh/mesh.h"

namespace Engine {

/// A grid of sRGB pixels with straight alpha.
class Picture : public Asset {
public:
    /// The longest side that every ES 3 driver we meet can hold in a texture.
    static constexpr int LargestSide = 4096;

    /// Reads a PNG or JPEG file.
    static std::shared_ptr<Picture> Decode(const std::filesystem::path& file);

    Picture() = default;
    /// Starts transparent.
    Picture(int pixelsAcross, int pixelsDown);

    /// Counted from the top left.
    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    /// The bytes of a PNG file with 8 bits for each of red, green, blue and alpha.
    std::vector<std::uint8_t> EncodePng() const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  ///< Row by row from the top.
};

}  // namespace Engine
