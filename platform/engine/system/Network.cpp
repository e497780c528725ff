/*
 * Keeps one process-wide reachability value that code reads and sets through Network's static
 * methods. The value sits in a static inside Current(), filled from the environment on first use
 * and filled again by ResetReachability(). The environment's text goes through the same
 * ParseReachability() that is open to callers.
 */
#include "platform/engine/system/Network.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/engine/system/Log.h"

namespace engine {
namespace {

NetworkReachability FromEnvironment() {
  const char* text = std::getenv("NESTWICK_NETWORK");
  NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork;
  // An unset or empty variable keeps the lan default without a warning.
  if (text && *text && !Network::ParseReachability(text, value)) {
    Log::Warning(std::string("NESTWICK_NETWORK: unknown reachability '") + text + "'; using lan");
    value = NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return value;
}

NetworkReachability& Current() {
  static NetworkReachability current = FromEnvironment();
  return current;
}

}  // namespace

NetworkReachability Network::reachability() { return Current(); }

void Network::reachability(NetworkReachability value) { Current() = value; }

void Network::ResetReachability() { Current() = FromEnvironment(); }

bool Network::ParseReachability(std::string_view text, NetworkReachability& out) {
  std::string lower(text);
  // The unsigned char parameter matters, because tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "none" || lower == "off" || lower == "notreachable") {
    out = NetworkReachability::NotReachable;
  } else if (lower == "carrier" || lower == "reachableviacarrierdatanetwork") {
    out = NetworkReachability::ReachableViaCarrierDataNetwork;
  } else if (lower == "lan" || lower == "wifi" || lower == "reachablevialocalareanetwork") {
    out = NetworkReachability::ReachableViaLocalAreaNetwork;
  } else {
    // out is left as it was.
    return false;
  }
  return true;
}

}  // namespace engine
