/*
 * Reads and writes whole files, and reports failure as std::system_error. WriteExclusively creates
 * a file or says that the name is taken; WriteNewFile calls it with one name after another, and
 * ReplaceFile renames the result over the old file.
 */
#include "engine/core/files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int error, const fs::path& file) {
    throw std::system_error(error, std::generic_category(), file.string());
}

/// False when the name is taken.
bool WriteExclusively(const fs::path& file, std::string_view content) {
    // The "x" makes opening fail if the file exists, so testing for the name and taking it are one
    // step.
    std::FILE* stream = std::fopen(file.c_str(), "wbx");
    if (!stream && errno == EEXIST) return false;
    if (!stream) Fail(errno, file);

    const bool isWritten = std::fwrite(content.data(), 1, content.size(), stream) == content.size() &&
                           std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    const int error = errno;
    if (std::fclose(stream) == 0 && isWritten) return true;
    fs::remove(file);
    Fail(error, file);
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) Fail(errno, file);
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

fs::path WriteNewFile(const fs::path& wanted, std::string_view content) {
    fs::create_directories(wanted.parent_path());
    fs::path file = wanted;
    for (int number = 1; !WriteExclusively(file, content); ++number) {
        // Built from `wanted`, not the last try, so a_1.txt is followed by a_2.txt and not
        // a_1_2.txt.
        file.replace_filename(
            fmt::format("{}_{}{}", wanted.stem().string(), number, wanted.extension().string()));
    }
    return file;
}

void ReplaceFile(const fs::path& file, std::string_view content) {
    // The new file is made in the same folder, because a rename is atomic only within one
    // filesystem.
    fs::rename(WriteNewFile(file.string() + ".new", content), file);
}

}  // namespace Engine
