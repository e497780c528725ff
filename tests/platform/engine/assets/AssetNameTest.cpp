// Names inside assets stay inside their folders: a template, level, resource, sound or image name
// that climbs out with ".." or starts at the file system's root is a load error naming it.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/assets/Files.h"
#include "platform/engine/render/SpriteAssets.h"

using namespace engine;

namespace {

const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/fixtures";

// `why` is the exact message expected, and an empty one means the name is accepted.
TEST(AssetNameTest, RelativeNamesBelowTheFolderOnly) {
  struct Case {
    std::string name;
    std::string why;  // empty: fine
  };
  // Only a whole path segment equal to ".." counts, so "a..b" and "..x/y" pass. "x/.." is refused
  // although it would end up in the folder itself: the check does not resolve the path. The name
  // with a NUL needs its explicit length of 3, because a plain literal would stop at the NUL and
  // become "a".
  const Case cases[] = {
      {"Ball", ""},
      {"popups/Shop", ""},
      {"a..b", ""},
      {"..x/y", ""},
      {"../secret", "'../secret' leaves its folder"},
      {"popups/../../x", "'popups/../../x' leaves its folder"},
      {"x/..", "'x/..' leaves its folder"},
      {"..", "'..' leaves its folder"},
      {"/etc/passwd", "'/etc/passwd' is an absolute path"},
      {"\\\\server\\share", "'\\\\server\\share' is an absolute path"},
      {"C:/x", "'C:/x' is an absolute path"},
      {"a\\..\\b", "'a\\..\\b' uses '\\'; folders are separated by '/'"},
      {std::string("a\0b", 3), "'a" + std::string(1, '\0') + "b' holds a NUL byte"},
      {"", "the name is empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(BadRelativeName(c.name), c.why) << c.name;
}

// Loads through a real database over the good fixtures. `db` is declared after `registry` and so
// is destroyed before the registry it was built with.
class AssetNameLoadTest : public ::testing::Test {
 protected:
  Runtime runtime;
  ComponentRegistry registry;
  std::unique_ptr<AssetDatabase> db;
  void SetUp() override {
    RegisterEngineComponents(registry);  // the media components and the sound kind come with these
    db = std::make_unique<AssetDatabase>(kFixtures + "/good", registry);
  }
};

TEST_F(AssetNameLoadTest, DatabaseRefusesNamesOutsideTheirFolder) {
  const std::string root = kFixtures + "/good";
  // Level_1 does exist at that place, so the refusal is about the name. The message starts with
  // the folder the name was meant for.
  EXPECT_EQ(db->LoadTemplate("../levels/Level_1").error,
            root + "/templates: asset name '../levels/Level_1' leaves its folder");
  EXPECT_EQ(db->LoadLevel("/etc/hostname").error, root + "/levels: asset name '/etc/hostname' is an absolute path");
  EXPECT_EQ(db->LoadResourceTemplate("../../x").error, root + "/resources: asset name '../../x' leaves its folder");
  EXPECT_EQ(db->LoadScene(0, "../0_Loading").error, root + "/scenes: asset name '../0_Loading' leaves its folder");
}

TEST_F(AssetNameLoadTest, NamesInsideATemplateFailWithFileObjectAndKey) {
  TemplateSource source;
  source.registry = &registry;
  // Nested templates go through the database, so a name inside a template meets the same check as
  // one passed to LoadTemplate.
  source.findTemplate = [this](std::string_view name) { return db->LoadTemplate(name); };
  struct Case {
    const char* text;
    const char* error;
  };
  // These are only the beginnings of the messages. The first one stops early because the text
  // after it holds the fixture path of this machine.
  const Case cases[] = {
      {R"({"name": "A", "children": [{"template": "../levels/Level_1"}]})",
       "inline.json: A/../levels/Level_1: template: "},
      {R"({"name": "A", "components": [{"type": "AudioSource", "clip": "../../../etc/passwd"}]})",
       "inline.json: A: AudioSource.clip: sound name '../../../etc/passwd' leaves its folder"},
      {R"({"name": "A", "components": [{"type": "AudioSource", "clip": "/tmp/boom"}]})",
       "inline.json: A: AudioSource.clip: sound name '/tmp/boom' is an absolute path"},
  };
  for (const Case& c : cases) {
    auto r = Template::Parse(c.text, "inline.json", source);
    EXPECT_FALSE(r) << c.text;
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
    // Passes when at least one of the two phrases is found. A missing phrase gives npos, the
    // largest size_t; two of them wrap to the same value as 2 * npos. One found at 40 gives 40 +
    // npos, which wraps to 39 and differs.
    EXPECT_NE(r.error.find("leaves its folder") + r.error.find("absolute path"), 2 * std::string::npos) << r.error;
  }
}

// The image name is checked against the folder passed to Build. A refusal returns no sprite, and
// each call replaces the error text, so the second message is not appended to the first.
TEST(AssetNameSpriteTest, ImageNamesStayBesideTheirDescription) {
  SpriteDesc d;
  d.name = "escape";
  d.image = "../../secret.png";
  std::string error;
  EXPECT_EQ(Sprites::Build(d, kFixtures, error), nullptr);
  EXPECT_EQ(error, "image: '../../secret.png' leaves its folder");
  d.image = "/etc/secret.png";
  EXPECT_EQ(Sprites::Build(d, kFixtures, error), nullptr);
  EXPECT_EQ(error, "image: '/etc/secret.png' is an absolute path");
}

}  // namespace
