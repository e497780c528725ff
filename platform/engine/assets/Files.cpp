/*
 * Reads asset files and vets the text that comes out of them. Failure is told by the return value:
 * false, an empty list, or a non-empty message from the name check. The functions keep no state
 * between calls, so they can be used in any order.
 */
#include "platform/engine/assets/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

bool ReadTextFile(const std::filesystem::path& path, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  out = text.str();
  return true;
}

std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return out;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.is_regular_file(ec) && e.path().extension() == ".json") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string CutForMessage(std::string_view text, std::size_t maxBytes) {
  std::size_t cut = text.size();
  if (cut > maxBytes) {
    // If the byte at the cut continues a UTF-8 character, the cut moves back to that character's
    // first byte. With maxBytes 200 and a two-byte character at 199 and 200, the cut becomes 199.
    cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  // Line breaks from the file are shown escaped, so the message stays on its one line.
  std::string out;
  out.reserve(cut + 3);
  for (const char c : text.substr(0, cut)) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  if (cut < text.size()) out += "...";
  return out;
}

std::string BadRelativeName(std::string_view name) {
  std::string shown(1, '\'');
  shown.append(name.substr(0, 120));
  shown.push_back('\'');
  if (name.empty()) return "the name is empty";
  if (name.find('\0') != std::string_view::npos) return shown + " holds a NUL byte";
  if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':'))
    return shown + " is an absolute path";
  if (name.find('\\') != std::string_view::npos) return shown + " uses '\\'; folders are separated by '/'";
  std::size_t start = 0;
  while (start <= name.size()) {
    // The last segment has no '/' after it, so it ends at name.size(); start then becomes size + 1
    // and the loop stops. Whole segments are compared: "a/../b" is refused, "a/..b" passes.
    const std::size_t slash = std::min(name.find('/', start), name.size());
    if (name.substr(start, slash - start) == "..") return shown + " leaves its folder";
    start = slash + 1;
  }
  return {};
}

}  // namespace engine
