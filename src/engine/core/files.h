#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files at once. Each throws when it fails, and a write that fails leaves nothing behind.
namespace Engine {

std::string ReadFile(const std::filesystem::path& file);

/// Takes the first free name of "name.ext", "name_1.ext", "name_2.ext" and so on, and gives it.
/// Makes the folders on the way.
std::filesystem::path WriteNewFile(const std::filesystem::path& wanted, std::string_view content);

/// Whatever happens meanwhile, the file holds either all of the old content or all of the new.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace Engine
