// The runner's command line: accepted forms and the one-line errors for bad usage.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Options.h"

using app::ParseOptions;

// Passes argument lists straight to ParseOptions and checks either the filled fields or the exact
// error line, then checks the order in which ResolveDataDir picks a directory. The parsing tests
// work on the returned result alone, while the directory test steers its outcome by setting and
// clearing environment variables between calls.
TEST(OptionsTest, AcceptsEveryOptionInBothForms) {
  auto r = ParseOptions({"--headless", "--frames", "120", "--seconds=2.5", "--scene", "2", "--data-dir", "/tmp/x",
                         "--assets=/a", "--seed", "42", "--log-level", "warning"});
  // Stops the test on a failed parse, before the optional fields below are dereferenced.
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(*r.options.frames, 120);
  EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
  EXPECT_EQ(r.options.scene, 2);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.assetsDir, "/a");
  EXPECT_EQ(*r.options.seed, 42u);
  EXPECT_EQ(r.options.logLevel, "warning");
  // An option that was not given leaves its field empty, which differs from any level number.
  EXPECT_FALSE(r.options.autoplay);
  auto a = ParseOptions({"--headless", "--autoplay", "5", "--screenshot", "win.png"});
  ASSERT_TRUE(a.ok()) << a.error;
  EXPECT_EQ(*a.options.autoplay, 5);
  EXPECT_FALSE(a.options.brain);
  // The second list puts --brain before --autoplay, so the need for --autoplay can only be judged
  // once the whole list is read.
  for (const auto& args : {std::vector<std::string>{"--autoplay", "3", "--brain"},
                           std::vector<std::string>{"--brain", "--headless", "--autoplay=3"}}) {
    auto b = ParseOptions(args);
    ASSERT_TRUE(b.ok()) << b.error;
    EXPECT_TRUE(b.options.brain);
    EXPECT_EQ(*b.options.autoplay, 3);
  }
}

TEST(OptionsTest, BadUsageNamesTheOption) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  // A value may start with a dash: "-3" after --frames is read as its value, so the error is about
  // the number and not an unknown option. Twenty nines exceed 64 bits and get the same text as
  // "12x". 1e300 is finite, so it meets the upper limit, while nan and inf are refused as not
  // being numbers.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--frames"}, "--frames needs a number of frames"},
      {{"--frames", "12x"}, "--frames: '12x' is not a whole number of frames"},
      {{"--frames", "-3"}, "--frames: '-3' is not a whole number of frames"},
      {{"--seconds", "nan"}, "--seconds: 'nan' is not a number of seconds"},
      {{"--seconds", "inf"}, "--seconds: 'inf' is not a number of seconds"},
      {{"--seconds=-inf"}, "--seconds: '-inf' is not a number of seconds"},
      {{"--seconds", "1e300"}, "--seconds: '1e300' is more than 1000000000 seconds"},
      {{"--frames", "99999999999999999999"}, "--frames: '99999999999999999999' is not a whole number of frames"},
      {{"--scene", "one"}, "--scene: 'one' is not a scene index"},
      {{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
      {{"--log-level", "loud"}, "--log-level: 'loud' is not one of info, warning, error, none"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--data-dir="}, "--data-dir: the directory is empty"},
      {{"--autoplay", "0"}, "--autoplay: '0' is not a level number (1 or more)"},
      {{"--autoplay", "x"}, "--autoplay: 'x' is not a level number (1 or more)"},
      {{"--autoplay", "3", "--input", "a.input"}, "--autoplay and --input cannot be used together"},
      {{"--autoplay=3", "--level", "2"},
       "--autoplay starts at the loading scene: it takes no --level, --level-other, --scene or --template"},
      {{"--level-other", "0"}, "--level-other: '0' is not a level number (1 or more)"},
      {{"--level", "2", "--level-other", "1"}, "--level and --level-other cannot be used together"},
      {{"--brain"}, "--brain is a mode of --autoplay: it needs --autoplay N"},
      {{"--headless", "--brain", "--scene", "3"}, "--brain is a mode of --autoplay: it needs --autoplay N"},
      {{"--autoplay", "2", "--brain=yes"}, "--brain takes no value"},
      {{"--autoplay", "2", "--brain", "--scene", "3"},
       "--autoplay starts at the loading scene: it takes no --level, --level-other, --scene or --template"},
  };
  for (const auto& c : cases) {
    auto r = ParseOptions(c.args);
    // Every row has at least one argument, so args[0] exists for the label.
    EXPECT_EQ(r.error, c.expected) << c.args[0];
  }
}

// The order is the explicit argument, NESTWICK_DATA_DIR, XDG_DATA_HOME, then HOME. Each winner is
// unset before the next is tried, as it would otherwise still win.
TEST(OptionsTest, DataDirFallsBackThroughEnvironment) {
  // The last argument, 1, overwrites a value already present in the caller's environment.
  setenv("NESTWICK_DATA_DIR", "/env/data", 1);
  EXPECT_EQ(app::ResolveDataDir("/opt"), "/opt");
  EXPECT_EQ(app::ResolveDataDir(""), "/env/data");
  unsetenv("NESTWICK_DATA_DIR");
  setenv("XDG_DATA_HOME", "/xdg", 1);
  // The first variable is used as it stands, but this one is a shared base, so the game's own
  // folder is appended.
  EXPECT_EQ(app::ResolveDataDir(""), "/xdg/nestwick2");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(app::ResolveDataDir(""), "/home/p/.local/share/nestwick2");
}
