/*
 * Makes a uniquely named folder, writes files into it and removes it at the end.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-test-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern holds the folder's real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << content;
}

}  // namespace Testing
