/*
 * Keeps texts by key in a table of the device file, one statement per call, with keys and texts
 * bound as values.
 */
#include "engine/services/preferences.h"

#include "engine/services/storage/device_file.h"

namespace Engine {

std::string Preferences::Read(std::string_view key) {
    return Current().device_.Open().Text("SELECT text FROM preferences WHERE key = ?", {key});
}

void Preferences::Write(std::string_view key, std::string_view text) {
    Current().device_.Open().Run("REPLACE INTO preferences VALUES (?, ?)", {key, text});
}

}  // namespace Engine
