// Brain levels 9 to 12 in the brain scene, played by their recorded solutions: what each solution
// leaves behind (the candies apart, the breakfast cooked, the house picture whole, the clouds gone),
// with a screenshot of each level as it shows and once it is solved (NESTWICK_SHOTS).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "BrainSceneRun.h"
#include "brain/BrainOutSideScreen.h"
#include "brain/BrainSplitObject.h"
#include "flow/LevelSolution.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/gesture/GestureInput.h"
#include "tests/support/Shots.h"

namespace {

using namespace brain_test;
using Pellar_Tavlin::Control::BrainOutSideScreen;
using Pellar_Tavlin::Control::BrainSplitObject;
using Pellar_Tavlin::Control::LevelSolution;

class BrainLevelsCTest : public ShippedLevelRun {
 public:
  // Public: the cases' checks read them.
  engine::Ref<LevelMap3> map;

  // Brain level n shown in the scene.
  void Open(int n) {
    map = ShippedLevelRun::Open(n);
    ASSERT_NE(map.get(), nullptr);
  }
  // Plays the level's solution until the level is won; false when it is not won in time.
  bool Solve() {
    const Played played = Play(map.get(), map->GetComponent<LevelSolution>()->steps);
    return played.won && played.error.empty();
  }
  // Plays the level's wrong action to its end and three seconds on, noting how far `moved` got from
  // where it started; false when the level was won.
  bool PlayWrong(const std::string& moved, float& farthest) {
    const engine::Vector3 start = Where(moved);
    farthest = 0.0f;
    const Played played = Play(
        map.get(), map->GetComponent<LevelSolution>()->wrongMove, {},
        [&](int) {
          if (map) farthest = std::max(farthest, (Where(moved) - start).magnitude());
        },
        3.0f);
    return !played.won && played.error.empty();
  }
  engine::SceneObject* Obj(const std::string& path) const {
    engine::Transform* t = map ? map->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  template <class C>
  C* At(const std::string& path) const {
    engine::SceneObject* o = Obj(path);
    return o ? o->GetComponent<C>() : nullptr;
  }
  std::string SpriteOf(const std::string& path) const {
    const auto* r = At<engine::SpriteRenderer>(path);
    return r && r->sprite ? r->sprite->name : std::string("(none)");
  }
  engine::Vector3 Where(const std::string& path) const { return Obj(path)->transform()->position(); }
};

TEST_F(BrainLevelsCTest, EachSolutionLeavesItsRiddleDone) {
  struct Case {
    int level;
    std::function<void(BrainLevelsCTest&)> done;
  };
  const Case cases[] = {
      {9,
       [](BrainLevelsCTest& t) {
         EXPECT_EQ(t.map->_countSplitObject, 2);
         EXPECT_TRUE(t.At<BrainSplitObject>("CandyRed")->_isSplited);
         EXPECT_TRUE(t.At<BrainSplitObject>("CandyBlue")->_isSplited);
         EXPECT_FALSE(t.At<BrainSplitObject>("CandyGreen")->_isSplited) << "the one left on the plate";
       }},
      {10,
       [](BrainLevelsCTest& t) {
         EXPECT_EQ(t.SpriteOf("Egg"), "blc_egg_fried");
         EXPECT_TRUE(t.Obj("Egg/Yolk")->activeSelf());
         EXPECT_EQ(t.SpriteOf("Bread"), "blc_toast");
         EXPECT_TRUE(t.Obj("Pan")->activeSelf());
         EXPECT_TRUE(t.Obj("Toaster")->activeSelf());
       }},
      {11,
       [](BrainLevelsCTest& t) {
         EXPECT_TRUE(t.Obj("Group/Picture")->activeSelf());
         for (const char* piece : {"Roof", "Windows", "Door"}) {
           SCOPED_TRACE(piece);
           const std::string tile = std::string("Group/Tile") + piece, slot = std::string("Group/Slot") + piece;
           EXPECT_LT((t.Where(tile) - t.Where(slot)).magnitude(), 1e-3f);
           EXPECT_FALSE(t.At<gesture::DragMover>(tile)->enabled());
         }
       }},
      {12,
       [](BrainLevelsCTest& t) {
         EXPECT_EQ(t.map->_totalVisibleObject, 0);
         for (const char* cloud : {"CloudFront", "CloudMiddle", "CloudBack"})
           EXPECT_TRUE(t.At<BrainOutSideScreen>(cloud)->_call) << cloud;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const std::string name = "brain_level_" + std::to_string(c.level);
    Open(c.level);
    if (HasFatalFailure()) return;
    Frames(60);
    gametest::Shot(name);
    ASSERT_TRUE(Solve());
    c.done(*this);
    Frames(30);  // the marks grown, before the win is reported
    gametest::Shot(name + "_solved");
  }
  EXPECT_EQ(ErrorLines(), "");
}

// Each wrong action is really made (its object is carried away) and leaves the level unsolved.
TEST_F(BrainLevelsCTest, EachWrongActionMovesItsObjectAndLeavesTheLevelUnsolved) {
  struct Case {
    int level;
    const char* moved;  // the object the wrong action drags
    float reach;        // how far from its start it gets at least
  };
  const Case cases[] = {{9, "CandyGreen", 3.0f}, {10, "Egg", 3.0f}, {11, "Group/TileRoof", 3.5f}, {12, "CloudFront", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Open(c.level);
    if (HasFatalFailure()) return;
    float farthest = 0.0f;
    EXPECT_TRUE(PlayWrong(c.moved, farthest));
    EXPECT_GT(farthest, c.reach);
  }
  EXPECT_EQ(ErrorLines(), "");
}

}  // namespace
