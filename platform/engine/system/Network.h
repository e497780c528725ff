// The device's network reachability as the game reads it. Here it is a setting: taken from
// $NESTWICK_NETWORK at start ("none", "carrier" or "lan"; default "lan") and settable by tests.
#pragma once

#include <string_view>

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

class Network {
 public:
  Network() = delete;

  static NetworkReachability reachability();
  static void reachability(NetworkReachability value);
  // Back to the value of the environment (every new runtime does this).
  static void ResetReachability();
  // "none"/"NotReachable", "carrier"/"ReachableViaCarrierDataNetwork", "lan"/"wifi"/
  // "ReachableViaLocalAreaNetwork", case-insensitive; false for anything else.
  static bool ParseReachability(std::string_view text, NetworkReachability& out);
};

}  // namespace engine
