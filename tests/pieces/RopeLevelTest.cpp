// A level written by the rope tool: what it wrote loads as the maker lays the rope out (links, hinges
// to the previous link, held ends, alternating link kinds), and a finger swiped across a rope
// through the touch dispatcher cuts it, after which the pieces fade as their held ends say.
// With NESTWICK_SCREENSHOT_DIR set it also draws the level before and after the cut.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "PiecesTestSupport.h"
#include "pieces/Rope.h"
#include "pieces/RopeMaker.h"
#include "pieces/RopeNode.h"
#include "platform/engine/physics/Joint2D.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Screen.h"

using engine::Input;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Data::GameData;

namespace {

class RopeLevelTest : public piecestest::SceneTest {
 protected:
  SceneObject* level = nullptr;

  void SetUp() override {
    SceneTest::SetUp();
    engine::Screen::SetSize(1080, 1920);
    GameData::IsCutRope(true);
    db = std::make_unique<engine::AssetDatabase>(piecestest::kFixtures, registry);
    dbRoot = piecestest::kFixtures;
    auto t = db->LoadLevel("rope_swipe");
    ASSERT_TRUE(t) << t.error;
    level = t.value->Instantiate();
    ASSERT_NE(level, nullptr);
  }
  void TearDown() override {
    Input::source().Clear();
    SceneTest::TearDown();
  }
  // The camera sees 5 units above and below its centre: 192 screen pixels a unit.
  static Vector2 Screen(Vector2 world) { return {540.0f + 192.0f * world.x, 960.0f + 192.0f * world.y}; }
  std::vector<Rope*> Pieces(const std::string& name) const {
    std::vector<Rope*> out;
    for (const auto& child : level->children())
      if (child->name().rfind(name, 0) == 0 && !child->IsDestroyPending())
        if (Rope* r = child->GetComponent<Rope>()) out.push_back(r);
    return out;
  }
};

TEST_F(RopeLevelTest, TheBuiltLevelHoldsTheChainItsMakerLaysOut) {
  struct Case {
    const char* rope;
    int firstHeld, lastHeld;
  };
  for (const Case& c : {Case{"Swing", 2, 2}, Case{"Corner", 1, 0}}) {
    SCOPED_TRACE(c.rope);
    SceneObject* obj = level->Find(c.rope);
    ASSERT_NE(obj, nullptr);
    RopeMaker* maker = obj->GetComponent<RopeMaker>();
    Rope* rope = obj->GetComponent<Rope>();
    ASSERT_TRUE(maker && rope);
    std::vector<float> lengths;
    for (const auto& t : maker->ropeNodePrefabs) lengths.push_back(RopeMaker::NodeLengthOf(*t));
    const std::vector<RopeMaker::LinkPlan> plan = maker->Plan(lengths);
    const auto& links = rope->GetNodes();
    ASSERT_EQ(links.size(), plan.size());
    ASSERT_GT(links.size(), 2u);
    for (std::size_t i = 0; i < links.size(); ++i) {
      SCOPED_TRACE(i);
      const Vector3 at = links[i]->transform()->localPosition();
      EXPECT_NEAR(at.x, plan[i].localPosition.x, 1e-4f);
      EXPECT_NEAR(at.y, plan[i].localPosition.y, 1e-4f);
      EXPECT_FLOAT_EQ(links[i]->nodeLength, plan[i].nodeLength);
      EXPECT_EQ(links[i]->gameObject()->layer(), engine::LayerMask::NameToLayer("Rope"));
      if (i == 0) continue;
      int toPrevious = 0;
      for (auto* j : links[i]->GetComponents<engine::HingeJoint2D>())
        if (j->connectedBody.get() == links[i - 1]->rb.get()) ++toPrevious;
      EXPECT_EQ(toPrevious, 1);
    }
    EXPECT_EQ(links.front()->GetFixedType(), c.firstHeld);
    EXPECT_EQ(links.back()->GetFixedType(), c.lastHeld);
    EXPECT_FLOAT_EQ(rope->nodeLineLengthFactor, maker->GapFactor() * maker->scale);
  }
  // The two link kinds alternate along the rounded rope.
  const auto& corner = level->Find("Corner")->GetComponent<Rope>()->GetNodes();
  EXPECT_FLOAT_EQ(corner[0]->nodeLength, 0.3f);
  EXPECT_FLOAT_EQ(corner[1]->nodeLength, 0.6f);
  EXPECT_FLOAT_EQ(corner[2]->nodeLength, 0.3f);
}

TEST_F(RopeLevelTest, ASwipeAcrossTheRopeCutsItAndThePiecesFade) {
  Frames(10);
  Shot("rope_before_cut");
  ASSERT_EQ(Pieces("Swing").size(), 1u);
  // Down above the rope, then across it a little each frame.
  Vector2 finger(0.05f, 2.8f);
  Input::source().MouseMove(Screen(finger));
  Input::source().MouseButton(0, true, Screen(finger));
  Frames(1);
  bool cut = false;
  for (int i = 0; i < 80 && !cut; ++i) {
    finger.y -= 0.025f;
    Input::source().MouseMove(Screen(finger));
    Frames(1);
    cut = Pieces("Swing").size() == 2u;
  }
  ASSERT_TRUE(cut) << "the finger crossed the rope without cutting it";
  Input::source().MouseButton(0, false, Screen(finger));
  Frames(1);
  std::vector<Rope*> pieces = Pieces("Swing");
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(pieces[0]->IsComplete);
  EXPECT_TRUE(pieces[0]->isFadingOut && pieces[1]->isFadingOut);  // held at both ends
  Frames(5);
  Shot("rope_after_cut");
  // The rounded rope was not touched.
  EXPECT_EQ(Pieces("Corner").size(), 1u);
  engine::Ref<Rope> right(pieces[0]), left(pieces[1]);
  EXPECT_TRUE(StepUntil([&] { return !right; }, 30));
  EXPECT_TRUE(left);
  EXPECT_TRUE(StepUntil([&] { return !left; }, 260));
}

}  // namespace
