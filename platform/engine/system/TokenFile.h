// Keeps the sign-in token in a file of its own, readable by the owner only (mode 0600 from creation).
// The token's text never reaches the log; errors name the path only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class TokenFile {
 public:
  explicit TokenFile(std::filesystem::path directory, std::string fileName = "signin-token");

  // Replaces the token atomically: a reader sees the old token or the new one, never a mix.
  bool Write(const std::string& token);
  // No value when there is no token (or it cannot be read).
  std::optional<std::string> Read() const;
  // Removes the token, and any temp file a crash left behind. True when none is left.
  bool Clear();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path directory;
  std::string fileName;
  std::filesystem::path path;
};

}  // namespace engine
