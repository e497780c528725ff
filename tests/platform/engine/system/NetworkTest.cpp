// Network reachability as a setting: the names it reads, and a fresh runtime going back to the
// environment's value.
#include "platform/engine/system/Network.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/object/Runtime.h"

namespace {

using engine::Network;
using engine::NetworkReachability;

TEST(NetworkTest, ParsesTheThreeStatesByShortAndFullName) {
  const std::pair<const char*, NetworkReachability> cases[] = {
      {"none", NetworkReachability::NotReachable},
      {"NotReachable", NetworkReachability::NotReachable},
      {"CARRIER", NetworkReachability::ReachableViaCarrierDataNetwork},
      {"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
      {"lan", NetworkReachability::ReachableViaLocalAreaNetwork},
      {"wifi", NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  for (const auto& [text, expected] : cases) {
    // Starts at NotReachable, so for the first two rows only the returned true shows that the text
    // was recognised.
    NetworkReachability out = NetworkReachability::NotReachable;
    EXPECT_TRUE(Network::ParseReachability(text, out)) << text;
    EXPECT_EQ(out, expected) << text;
  }
  NetworkReachability out = NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_FALSE(Network::ParseReachability("", out));
  // The trailing space matters: text is matched whole, without trimming.
  EXPECT_FALSE(Network::ParseReachability("lan ", out));
}

TEST(NetworkTest, ANewRuntimeReadsTheEnvironmentAgain) {
  ::setenv("NESTWICK_NETWORK", "carrier", 1);
  {
    // The inner scope ends this runtime before the variable changes, so the second block starts
    // with a new one.
    engine::Runtime runtime;
    EXPECT_EQ(Network::reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // A value set by hand wins over the environment while this runtime lives. The second block
    // shows that it does not carry over: NotReachable was set last, yet the next runtime reports
    // the local network.
    Network::reachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Network::reachability(), NetworkReachability::NotReachable);
  }
  ::setenv("NESTWICK_NETWORK", "bogus", 1);  // unknown text: the default
  {
    engine::Runtime runtime;
    EXPECT_EQ(Network::reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  ::unsetenv("NESTWICK_NETWORK");
}

}  // namespace
