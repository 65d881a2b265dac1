/*
 * Encodes a render texture as PNG and writes it to a file named after the level. The command
 * checks the texture and the name first, then reads, encodes and writes inside one try block, so
 * that an exception from any of these steps is logged.
 */
#include "game/tools/save_track_image.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/render/render_texture.h"
#include "engine/scene/assets/assets.h"

using namespace Engine;

void SaveTrackImage::Describe(Type<SaveTrackImage>& type) {
    type.Field("targetTexture", &SaveTrackImage::targetTexture);
    type.Field("levelName", &SaveTrackImage::levelName);
    type.Command("Save Image", &SaveTrackImage::SaveImage);
}

void SaveTrackImage::SaveImage() {
    if (!targetTexture) return Log::Error("SaveTrackImage: No target texture is assigned.");
    // The length is given because the literal holds a null character, at which a view made from
    // the pointer alone would end, leaving that character out of the search.
    if (levelName.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        return Log::Error("SaveTrackImage: The level name '{}' would leave the folder.", levelName);
    }
    try {
        const std::vector<std::uint8_t> png = targetTexture->Read().EncodePng();
        const auto wanted = Assets::Folders().project / "SavedTracks" / (levelName + "_Transparent.png");
        const auto path = WriteNewFile(wanted, {reinterpret_cast<const char*>(png.data()), png.size()});
        Log::Info("Saved transparent track to: {}", path.string());
    } catch (const std::exception& failure) {
        Log::Error("SaveTrackImage: Cannot save the image: {}", failure.what());
    }
}
