// Opening a web address or a store page. Nothing is opened on this machine: each request is
// recorded (and logged as information) so the game's links can be checked.
#pragma once

#include <string>
#include <vector>

namespace clients {

class Browser {
 public:
  static void OpenURL(const std::string& url);
  // The addresses asked for in this process, oldest first.
  static const std::vector<std::string>& Opened();
};

}  // namespace clients
