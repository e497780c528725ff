// Reading the game's data files: a whole file as text, and the JSON files of a folder in name order.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads a regular file whole; false (out untouched) when it is missing, not a file or unreadable.
bool ReadTextFile(const std::filesystem::path& path, std::string& out);
// The *.json regular files directly in dir, sorted by path; none when dir is not a folder.
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& dir);

// Names that assets use for other files (templates, sounds, images) are relative paths below their
// folder, with '/' between folders. Returns why name is not one ("'../x' leaves the folder", ...),
// or empty when it is fine.
std::string BadRelativeName(std::string_view name);
// Text taken from a data file, cut after maxBytes bytes (never inside a UTF-8 sequence, "..." marking
// the cut) and with its line breaks written as \n and \r, so that an error message that quotes it
// stays one short line.
std::string CutForMessage(std::string_view text, std::size_t maxBytes = 200);

}  // namespace engine
