// Touch dispatch on a small level: the pin under the finger gets Move, the pin the press selected gets
// Sellect every frame and UnSellect on release; a touch that begins on the HUD is ignored; outside
// play the selection is released and nothing moves, and a release there still ends the touch; a
// swipe over a rope link cuts the rope.
#include "flow/InputManager.h"

#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "pieces/Rope.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/UI.h"

using engine::Input;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Control::InputManager;

namespace {

std::vector<std::string> calls;

// A pin that records what the touch does to it.
class RecordingPin : public Pin {
 public:
  std::function<void()> onMove;
  Vector3 lastMove, lastSellect;
  static void Fields(engine::FieldTable<RecordingPin>& t) { t.Inherit<Pin>(); }
  void Move(Vector3 newPos) override {
    lastMove = newPos;
    calls.push_back(gameObject()->name() + ".Move");
    if (onMove) onMove();
  }
  void Sellect(Vector3 pos) override {
    Pin::Sellect(pos);
    lastSellect = pos;
    calls.push_back(gameObject()->name() + ".Sellect");
  }
  void UnSellect() override {
    Pin::UnSellect();
    calls.push_back(gameObject()->name() + ".UnSellect");
  }
};

using Calls = std::vector<std::string>;

class InputManagerTest : public flowtest::SceneTest {
 protected:
  SceneObject* level = nullptr;
  Gamemanager* gm = nullptr;
  InputManager* input = nullptr;

  void RegisterTestComponents(engine::ComponentRegistry& r) override {
    if (!r.Find("RecordingPin")) r.Register<RecordingPin>("RecordingPin");
  }
  void SetUp() override {
    SceneTest::SetUp();
    engine::Screen::SetSize(1080, 1920);
    calls.clear();
    level = Fixture("input_level")->Instantiate();
    ASSERT_NE(level, nullptr);
    gm = level->Find("Gamemanager")->GetComponent<Gamemanager>();
    input = level->Find("Input")->GetComponent<InputManager>();
    Frames(1);
    calls.clear();
  }
  void TearDown() override {
    Input::source().Clear();
    SceneTest::TearDown();
  }

  // The camera sees 5 units above and below its centre: 192 screen pixels a unit.
  static Vector2 Screen(Vector2 world) { return {540.0f + 192.0f * world.x, 960.0f + 192.0f * world.y}; }
  // One frame after each input event; the calls of that frame.
  Calls Down(Vector2 world) {
    Input::source().MouseMove(Screen(world));
    Input::source().MouseButton(0, true, Screen(world));
    return Step();
  }
  Calls MoveTo(Vector2 world) {
    Input::source().MouseMove(Screen(world));
    return Step();
  }
  Calls Up(Vector2 world) {
    Input::source().MouseButton(0, false, Screen(world));
    return Step();
  }
  Calls Step() {
    calls.clear();
    runtime.Frame(flowtest::kFrame);
    return calls;
  }
  RecordingPin* Pin(const char* name) { return level->Find(name)->GetComponent<RecordingPin>(); }
  std::vector<Rope*> Ropes() { return engine::FindObjectsOfType<Rope>(); }
};

TEST_F(InputManagerTest, APinUnderTheFingerIsMovedAndTheFirstPinTouchedStaysSelected) {
  const Vector2 onA{0.3f, 0.1f}, onB{-0.4f, -3.0f}, empty{0.0f, -1.5f}, onWall{0.0f, 1.5f};
  EXPECT_EQ(Down(onA), (Calls{"PinA.Move", "PinA.Sellect"}));
  EXPECT_NEAR(Pin("PinA")->lastMove.x, 0.3f, 1e-3f);
  EXPECT_NEAR(Pin("PinA")->lastMove.y, 0.1f, 1e-3f);
  EXPECT_TRUE(Pin("PinA")->isSellected);
  EXPECT_EQ(Step(), (Calls{"PinA.Move", "PinA.Sellect"}));
  // Held over nothing (or over a collider the query does not see), the selected pin follows the finger.
  EXPECT_EQ(MoveTo(empty), (Calls{"PinA.Sellect"}));
  EXPECT_NEAR(Pin("PinA")->lastSellect.y, -1.5f, 1e-3f);
  EXPECT_EQ(MoveTo(onWall), (Calls{"PinA.Sellect"}));
  EXPECT_EQ(MoveTo(onB), (Calls{"PinB.Move", "PinA.Sellect"}));
  SceneObject* trail = input->trail.get();
  ASSERT_NE(trail, nullptr);
  EXPECT_TRUE(trail->activeSelf());
  EXPECT_NEAR(trail->transform()->position().y, -3.0f, 1e-3f);
  EXPECT_EQ(Up(onB), (Calls{"PinA.UnSellect"}));
  EXPECT_FALSE(Pin("PinA")->isSellected);
  EXPECT_FALSE(trail->activeSelf());
  EXPECT_EQ(MoveTo(onA), Calls{});
}

TEST_F(InputManagerTest, ATouchThatBeginsOnTheHudIsIgnoredUntilItEnds) {
  SceneObject* canvas = SceneObject::CreateUI("HUD");
  canvas->AddComponent<engine::Canvas>();
  SceneObject* button = SceneObject::CreateUI("Button", canvas);
  engine::RectTransform* rt = button->rectTransform();
  rt->anchorMin(Vector2(0, 0));
  rt->anchorMax(Vector2(0, 0));
  rt->anchoredPosition(Screen({0.0f, 0.0f}));
  rt->sizeDelta(Vector2(200, 200));
  button->AddComponent<engine::Image>();
  Frames(1);

  EXPECT_EQ(Down({0.0f, 0.0f}), Calls{});  // over PinA, but on the HUD
  EXPECT_EQ(MoveTo({0.0f, -3.0f}), Calls{});
  EXPECT_EQ(Up({0.0f, -3.0f}), Calls{});
  EXPECT_EQ(Down({0.0f, -3.0f}), (Calls{"PinB.Move", "PinB.Sellect"}));
}

TEST_F(InputManagerTest, OutsidePlayTheSelectionIsReleasedAndNothingMoves) {
  EXPECT_EQ(Down({0.0f, 0.0f}), (Calls{"PinA.Move", "PinA.Sellect"}));
  gm->State(EGameState::GAME_PAUSE);
  EXPECT_EQ(Step(), (Calls{"PinA.UnSellect"}));
  EXPECT_EQ(MoveTo({0.0f, -3.0f}), Calls{});
  // The finger is lifted during the pause: when play resumes, a pointer passing over a pin with no
  // button held moves nothing.
  EXPECT_EQ(Up({0.0f, -3.0f}), Calls{});
  gm->State(EGameState::GAME_PLAYING);
  EXPECT_EQ(Step(), Calls{});
  EXPECT_EQ(MoveTo({0.0f, 0.0f}), Calls{});
  EXPECT_FALSE(input->isTouched);
  EXPECT_EQ(Down({0.0f, -3.0f}), (Calls{"PinB.Move", "PinB.Sellect"}));
}

TEST_F(InputManagerTest, AFingerHeldThroughAPauseCarriesOnWhenPlayResumes) {
  EXPECT_EQ(Down({0.0f, 0.0f}), (Calls{"PinA.Move", "PinA.Sellect"}));
  for (EGameState s : {EGameState::GAME_PAUSE, EGameState::GAME_ENDING, EGameState::GAME_WATTING}) {
    gm->State(s);
    EXPECT_EQ(Step(), (Calls{"PinA.UnSellect"}));
    EXPECT_EQ(Step(), Calls{});
    gm->State(EGameState::GAME_PLAYING);
    EXPECT_EQ(Step(), (Calls{"PinA.Move", "PinA.Sellect"}));
  }
}

TEST_F(InputManagerTest, ASwipeOverARopeLinkCutsItAndReselectsTheLastPin) {
  ASSERT_EQ(Ropes().size(), 1u);
  EXPECT_EQ(Down({0.0f, 0.0f}), (Calls{"PinA.Move", "PinA.Sellect"}));
  // The finger on the right half of the middle link: the cut falls after that link.
  EXPECT_EQ(MoveTo({0.2f, 3.0f}), (Calls{"PinA.UnSellect", "PinA.Sellect"}));
  std::vector<Rope*> ropes = Ropes();
  ASSERT_EQ(ropes.size(), 2u);
  std::vector<std::size_t> links;
  for (Rope* r : ropes) links.push_back(r->GetNodes().size());
  std::sort(links.begin(), links.end());
  EXPECT_EQ(links, (std::vector<std::size_t>{1, 2}));
  for (Rope* r : ropes) EXPECT_TRUE(r->isSubCut);
  EXPECT_TRUE(level->Find("Rope")->GetComponent<Rope>()->IsComplete);
  EXPECT_EQ(level->Find("Rope")->GetComponent<Rope>()->GetNodes().front()->gameObject()->name(), "Link2");
  EXPECT_EQ(Up({0.2f, 3.0f}), (Calls{"PinA.UnSellect"}));
}

TEST_F(InputManagerTest, ALinkWithoutARopeReportsTheMissingRope) {
  const auto errors = engine::Log::ErrorCount();
  Down({3.0f, -3.0f});
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
  EXPECT_EQ(Ropes().size(), 1u);
}

TEST_F(InputManagerTest, APinThatResetsTheInputFromItsMoveEndsTheTouch) {
  // A pin whose Move shows a new level map: the dispatcher must not go on with a touch that was reset.
  Pin("PinA")->onMove = [this]() { gm->ShowLevelMap(); };
  EXPECT_EQ(Down({0.0f, 0.0f}), (Calls{"PinA.Move"}));
  EXPECT_FALSE(input->isTouched);
  EXPECT_EQ(Step(), Calls{});
  EXPECT_EQ(MoveTo({0.0f, -3.0f}), Calls{});
  EXPECT_EQ(Up({0.0f, -3.0f}), Calls{});
  Pin("PinA")->onMove = nullptr;
  EXPECT_EQ(Down({0.0f, 0.0f}), (Calls{"PinA.Move", "PinA.Sellect"}));
}

}  // namespace
