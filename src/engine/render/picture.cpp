/*
 * Moves pixels between image files and memory through the stb libraries, with four bytes a pixel
 * throughout; failures are thrown as runtime errors.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Engine {
namespace {

constexpr int Channels = 4;

}  // namespace

// The pixel count reads the members, which works because width and height are declared before
// pixels.
Picture::Picture(int pixelsAcross, int pixelsDown)
    : width(pixelsAcross), height(pixelsDown), pixels(static_cast<std::size_t>(width * height), Color32(0)) {}

std::shared_ptr<Picture> Picture::Decode(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    // Looks at the header alone, so an oversized picture is refused before memory is taken for its
    // pixels.
    if (stbi_info(file.c_str(), &width, &height, nullptr) && std::max(width, height) > LargestSide)
        throw std::runtime_error(fmt::format("a picture's sides are at most {} pixels", LargestSide));

    // Freed by stb's own function, even if a later line throws. Files with fewer channels are
    // expanded to four.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &width, &height, nullptr, Channels), &stbi_image_free);
    if (!bytes) throw std::runtime_error("not a readable picture");

    auto picture = std::make_shared<Picture>(width, height);
    std::copy_n(bytes.get(), width * height * Channels, reinterpret_cast<stbi_uc*>(picture->pixels.data()));
    return picture;
}

std::vector<std::uint8_t> Picture::EncodePng() const {
    using Bytes = std::vector<std::uint8_t>;
    // Captures nothing, so that it converts to the plain function pointer stb takes; the vector
    // comes in through the first argument.
    const auto take = [](void* png, void* data, int size) {
        std::copy_n(static_cast<std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(png)));
    };
    Bytes png;
    if (pixels.empty() || !stbi_write_png_to_func(take, &png, width, height, Channels, pixels.data(), 0))
        throw std::runtime_error("the picture cannot be encoded");
    return png;
}

}  // namespace Engine
