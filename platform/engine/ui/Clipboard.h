// The system clipboard as game code reaches it (GUIUtility::systemCopyBuffer): SDL's clipboard while a
// window is open, an in-memory buffer otherwise (headless runs and tests).
#pragma once

#include <string>

namespace engine {

class GUIUtility {
 public:
  static std::string systemCopyBuffer();
  static void systemCopyBuffer(const std::string& text);
  // Empties the in-memory buffer (a new runtime starts with it empty).
  static void ResetShared();
};

}  // namespace engine
