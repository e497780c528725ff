// Skin helpers: the named skin shows in the same frame on a UI and a world skeleton, a changed skin
// is a fresh combination, and the worn skin comes from the installed source.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "data/util/Extensions.h"
#include "data/util/UtilSpatial.h"
#include "platform/engine/Engine.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace {

using engine::Color;

// Each skin changes one slot: red colours the body, hat makes the hidden hat visible and leaves
// the body white. The drawn colour therefore tells which skins are in effect. The idle animation
// tints the body with #808080, or 128/255, from its first key.
constexpr const char* kData = R"({
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "body", "bone": "root", "part": {"shape": "rectangle", "size": [10, 20], "color": "#FFFFFF"}},
    {"name": "hat", "bone": "root", "part": {"shape": "circle", "size": [4, 4], "visible": false}}
  ],
  "animations": {"idle": {"duration": 1, "slots": {"body": {"color": [[0, "#808080"]]}}}},
  "skins": {"default": {}, "red": {"body": {"color": "#FF0000"}}, "hat": {"hat": {"visible": true, "color": "#00FF00"}}}
})";

class SkinHelpersTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;

  // Registers the data again before each test under the name that Portrait and the world skeleton
  // look up. A parse failure stops the test with the parser's message.
  void SetUp() override {
    std::string error;
    auto data = skeleton::SkeletonData::Parse(kData, "skins", error);
    ASSERT_TRUE(data) << error;
    skeleton::SkeletonDataAssets::Register("skins", data);
  }
  skeleton::SkeletonGraphic* Portrait() {
    auto* g = engine::SceneObject::CreateUI("portrait")->AddComponent<skeleton::SkeletonGraphic>();
    g->skeletonDataAsset = skeleton::SkeletonDataAssets::Find("skins");
    // The data asset has to be set first, since Initialize builds the skeleton from it.
    g->Initialize(true);
    return g;
  }
  // Builds the mesh on demand, so the colour can be read without running a frame. The body is the
  // first slot and so supplies vertex 0. An empty mesh gives clear, which matches none of the
  // expected colours.
  static Color BodyColourDrawn(const skeleton::SkeletonGraphic& g) {
    engine::Mesh2D mesh;
    g.PopulateMesh(mesh);
    return mesh.vertices.empty() ? Color::clear() : Color(mesh.vertices[0].color);
  }
};

TEST_F(SkinHelpersTest, UpdateSkinShowsTheSkinWithoutWaitingForAFrame) {
  skeleton::SkeletonGraphic* g = Portrait();
  ASSERT_TRUE(g->IsValid());
  g->Skeleton()->FindSlot("body")->SetColor(Color::blue());  // a tint left from before
  Util::UpdateSkin(g, "red");
  EXPECT_EQ(g->Skeleton()->Skin()->Name(), "red");
  EXPECT_EQ(g->Skeleton()->GetAttachment(*g->Skeleton()->FindSlot("body"))->color, Color::red());
  EXPECT_EQ(g->Skeleton()->FindSlot("body")->GetColor(), Color::white());  // back to the setup pose
  EXPECT_EQ(BodyColourDrawn(*g), Color::red());

  auto* world = engine::SceneObject::Create("walker")->AddComponent<skeleton::SkeletonAnimation>();
  world->skeletonDataAsset = skeleton::SkeletonDataAssets::Find("skins");
  world->Initialize(true);
  ASSERT_TRUE(world->IsValid());
  // Started before the skin changes. UpdateSkin returns the slots to the setup pose, which would
  // leave the body white at 1.0; about 0.502 afterwards shows that the animation was applied on
  // top.
  world->AnimationState()->SetAnimation(0, "idle", true);
  Util::UpdateSkin(world, "hat");
  ASSERT_NE(world->Skeleton()->GetAttachment(*world->Skeleton()->FindSlot("hat")), nullptr);
  // The animation is applied again at once: its tint is on the slot in this frame.
  EXPECT_NEAR(world->Skeleton()->FindSlot("body")->GetColor().r, 128.0f / 255.0f, 1e-4f);
}

TEST_F(SkinHelpersTest, ChangeSkinShowsAFreshCombinationAndRefusesUnknownNames) {
  skeleton::SkeletonGraphic* g = Portrait();
  ASSERT_TRUE(g->IsValid());
  Util::UpdateSkin(g, "red");
  // Builds a skin named "new_skin" from the given name alone. The red one worn until now must not
  // be mixed in, which the white body confirms.
  Pellar_Tavlin::Common::Extension::ChangeSkin(g, "hat");
  EXPECT_EQ(g->Skeleton()->Skin()->Name(), "new_skin");
  EXPECT_NE(g->Skeleton()->GetAttachment(*g->Skeleton()->FindSlot("hat")), nullptr);
  EXPECT_EQ(BodyColourDrawn(*g), Color::white());  // red is not carried over
  // An unknown name is refused before anything changes, so the skeleton keeps the skin it had.
  EXPECT_THROW(Pellar_Tavlin::Common::Extension::ChangeSkin(g, "crown"), ArgumentException);
  EXPECT_EQ(g->Skeleton()->Skin()->Name(), "new_skin");
}

TEST_F(SkinHelpersTest, UpdateSkinCurrentReadsTheWornSkinFromItsSource) {
  // The source is one function shared by the whole program. It is taken out here, which leaves
  // none installed, and put back at the end for later tests.
  std::function<std::string()> saved = std::exchange(Util::CurrentSkinName(), nullptr);
  skeleton::SkeletonGraphic* g = Portrait();
  ASSERT_TRUE(g->IsValid());
  // The warning count runs on across tests, so the difference is compared and not the total.
  const int64_t warnings = engine::Log::WarningCount();
  Util::UpdateSkinCurrent(g);  // no source: a warning, nothing changes
  EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
  EXPECT_EQ(BodyColourDrawn(*g), Color::white());
  Util::CurrentSkinName() = [] { return std::string("red"); };
  Util::UpdateSkinCurrent(g);
  EXPECT_EQ(BodyColourDrawn(*g), Color::red());
  Util::CurrentSkinName() = std::move(saved);
}

}  // namespace
