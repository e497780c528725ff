// The event system over real canvases: which graphic a pointer hits when canvases overlap, what a
// blocker swallows, clicks, drags and drops, and a scroll view clamping its content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/UI.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

// Writes "<object>:<event>" for every pointer event it gets.
struct Recorder : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
  void Note(const char* what) {
    if (g_log) g_log->push_back(name() + ":" + what);
  }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

struct Draggable : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
  void OnBeginDrag(PointerEventData&) override { g_log->push_back(name() + ":begin"); }
  void OnDrag(PointerEventData&) override { g_log->push_back(name() + ":drag"); }
  void OnEndDrag(PointerEventData&) override { g_log->push_back(name() + ":end"); }
};

struct DropTarget : Behaviour, IDropHandler {
  void OnDrop(PointerEventData& e) override { g_log->push_back(name() + ":drop " + e.pointerDrag->name()); }
};

class EventSystemTest : public ::testing::Test {
 protected:
  Runtime runtime;
  std::vector<std::string> log;
  void SetUp() override {
    g_log = &log;
    Screen::SetSize(1080, 1920);
  }
  void TearDown() override { g_log = nullptr; }

  SceneObject* MakeCanvas(const char* name, int order) {
    SceneObject* o = SceneObject::CreateUI(name);
    o->AddComponent<Canvas>()->sortingOrder = order;
    return o;
  }
  // An image centred at (x, y) in screen pixels of the given size.
  SceneObject* MakeImage(const char* name, SceneObject* parent, Vector2 centre, Vector2 size) {
    SceneObject* o = SceneObject::CreateUI(name, parent);
    RectTransform* rt = o->rectTransform();
    rt->anchorMin(Vector2(0, 0));
    rt->anchorMax(Vector2(0, 0));
    rt->anchoredPosition(centre);
    rt->sizeDelta(size);
    o->AddComponent<Image>();
    return o;
  }
  std::string TopAt(Vector2 p) {
    Canvas::ForceUpdateCanvases();
    auto hits = EventSystem::Raycast(p);
    return hits.empty() ? "" : hits.front().gameObject->name();
  }
  void Press(Vector2 p) {
    Input::source().MouseMove(p);
    Input::source().MouseButton(0, true, p);
    runtime.Frame(1 / 60.f);
  }
  void MoveTo(Vector2 p) {
    Input::source().MouseMove(p);
    runtime.Frame(1 / 60.f);
  }
  void Release(Vector2 p) {
    Input::source().MouseMove(p);
    Input::source().MouseButton(0, false, p);
    runtime.Frame(1 / 60.f);
  }
  std::vector<std::string> Only(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& s : log)
      if (s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(s);
    return out;
  }
};

TEST_F(EventSystemTest, TopCanvasWinsThenLaterSiblingsAndABlockerSwallowsWhatIsBelow) {
  // The higher sorting order is made first, so scene order alone would get it wrong.
  SceneObject* high = MakeCanvas("High", 5);
  SceneObject* low = MakeCanvas("Low", 0);
  MakeImage("LowImage", low, {500, 500}, {200, 200});
  MakeImage("HighBack", high, {500, 500}, {200, 200});
  MakeImage("HighFront", high, {520, 520}, {200, 200});
  EXPECT_EQ(TopAt({510, 510}), "HighFront");
  EXPECT_EQ(TopAt({405, 405}), "HighBack");
  EXPECT_EQ(TopAt({100, 100}), "");

  // A nested canvas overriding the sorting order draws, and hits, above its root's other canvases.
  SceneObject* popup = MakeCanvas("Popup", 1);
  SceneObject* nested = SceneObject::CreateUI("Nested", popup);
  nested->rectTransform()->anchorMin(Vector2(0, 0));
  nested->rectTransform()->anchorMax(Vector2(1, 1));
  nested->rectTransform()->sizeDelta(Vector2(0, 0));
  Canvas* nc = nested->AddComponent<Canvas>();
  nc->overrideSorting = true;
  nc->sortingOrder = 7;
  MakeImage("NestedImage", nested, {500, 500}, {50, 50});
  EXPECT_EQ(TopAt({500, 500}), "NestedImage");

  // A full-screen blocker on top takes every pointer, even with a clear colour.
  SceneObject* modal = MakeCanvas("Modal", 100);
  SceneObject* blocker = MakeImage("Blocker", modal, {540, 960}, {1080, 1920});
  blocker->GetComponent<Image>()->color = Color::clear();
  low->Find("LowImage")->AddComponent<Recorder>();
  Press({500, 500});
  Release({500, 500});
  EXPECT_TRUE(Only(":click").empty());
  EXPECT_EQ(TopAt({500, 500}), "Blocker");
  EXPECT_TRUE(EventSystem::PointerOverUI(-1));

  // A group that lets rays through, or a graphic that is no raycast target, is skipped.
  modal->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(TopAt({500, 500}), "NestedImage");
  nested->Find("NestedImage")->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(TopAt({510, 510}), "HighFront");
}

TEST_F(EventSystemTest, ObjectsFlatOnZAndMaskedChildren) {
  SceneObject* canvas = MakeCanvas("C", 0);
  SceneObject* flat = MakeImage("Flat", canvas, {300, 300}, {100, 100});
  flat->transform()->localScale(Vector3(1, 1, 0));
  EXPECT_EQ(TopAt({300, 300}), "Flat");
  // A child sticking out of a rect mask is hit only inside the mask.
  SceneObject* clip = MakeImage("Clip", canvas, {700, 700}, {100, 100});
  clip->AddComponent<RectMask2D>();
  SceneObject* child = SceneObject::CreateUI("Child", clip);
  child->rectTransform()->sizeDelta(Vector2(300, 100));
  child->AddComponent<Image>();
  EXPECT_EQ(TopAt({700, 700}), "Child");
  EXPECT_EQ(TopAt({820, 700}), "");
}

TEST_F(EventSystemTest, AClickNeedsDownAndUpOnTheSameObject) {
  struct Case {
    Vector2 down, up;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {{200, 200}, {210, 205}, {"A:click"}},  // moved a little, still on A
      {{200, 200}, {600, 200}, {}},           // released over B
      {{600, 200}, {200, 200}, {}},           // pressed on B, released over A
      {{900, 900}, {200, 200}, {}},           // pressed on nothing
  };
  SceneObject* canvas = MakeCanvas("C", 0);
  MakeImage("A", canvas, {200, 200}, {200, 200})->AddComponent<Recorder>();
  MakeImage("B", canvas, {600, 200}, {200, 200})->AddComponent<Recorder>();
  for (const Case& c : cases) {
    log.clear();
    Press(c.down);
    MoveTo(c.up);
    Release(c.up);
    EXPECT_EQ(Only(":click"), c.clicks) << c.down.x << " -> " << c.up.x;
  }
  // Down and up arriving in one frame are still seen as two: one click.
  log.clear();
  Input::source().MouseButton(0, true, {200, 200});
  Input::source().MouseButton(0, false, {200, 200});
  runtime.Frame(1 / 60.f);
  runtime.Frame(1 / 60.f);
  EXPECT_EQ(Only(":click"), std::vector<std::string>{"A:click"});
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractable) {
  SceneObject* canvas = MakeCanvas("C", 0);
  SceneObject* o = MakeImage("Button", canvas, {300, 300}, {200, 100});
  auto* button = o->AddComponent<Button>();
  int clicks = 0;
  Action<> onClick = [&clicks] { ++clicks; };
  button->onClick.AddListener(onClick);
  Press({300, 300});
  Release({300, 300});
  EXPECT_EQ(clicks, 1);
  button->interactable(false);
  Press({300, 300});
  Release({300, 300});
  EXPECT_EQ(clicks, 1);
  button->interactable(true);
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  Press({300, 300});
  Release({300, 300});
  EXPECT_EQ(clicks, 1);
  canvas->GetComponent<CanvasGroup>()->interactable = true;
  button->onClick.RemoveListener(onClick);
  Press({300, 300});
  Release({300, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndDropsOnTheTarget) {
  SceneObject* canvas = MakeCanvas("C", 0);
  SceneObject* item = MakeImage("Item", canvas, {200, 200}, {100, 100});
  item->AddComponent<Draggable>();
  item->AddComponent<Recorder>();
  MakeImage("Slot", canvas, {600, 200}, {150, 150})->AddComponent<DropTarget>();
  Press({200, 200});
  MoveTo({205, 200});  // under the 10 pixel threshold
  EXPECT_TRUE(Only(":begin").empty());
  MoveTo({260, 200});
  MoveTo({600, 210});
  Release({600, 210});
  EXPECT_EQ(Only(":begin"), std::vector<std::string>{"Item:begin"});
  EXPECT_EQ(Only(":drag").size(), 2u);
  EXPECT_EQ(Only(":drop Item"), std::vector<std::string>{"Slot:drop Item"});
  EXPECT_EQ(Only(":end"), std::vector<std::string>{"Item:end"});
  EXPECT_TRUE(Only(":click").empty());
  // Enter and exit follow the pointer while dragging.
  EXPECT_EQ(Only(":exit"), std::vector<std::string>{"Item:exit"});
}

TEST_F(EventSystemTest, ScrollViewClampsItsContent) {
  struct Case {
    ScrollRect::MovementType type;
    float dragBy;      // pixels upwards
    float expectedY;   // content position after settling
  };
  // The viewport is 400 tall, the content 1000: it can move 0..600.
  const Case cases[] = {
      {ScrollRect::MovementType::Clamped, 2000, 600},
      {ScrollRect::MovementType::Clamped, -500, 0},
      {ScrollRect::MovementType::Clamped, 250, 250},
      {ScrollRect::MovementType::Elastic, 2000, 600},
      {ScrollRect::MovementType::Elastic, -500, 0},
  };
  for (const Case& c : cases) {
    SceneObject* canvas = MakeCanvas("C", 0);
    SceneObject* view = MakeImage("View", canvas, {540, 960}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = SceneObject::CreateUI("Content", view);
    RectTransform* crt = content->rectTransform();
    crt->anchorMin(Vector2(0, 1));
    crt->anchorMax(Vector2(1, 1));
    crt->pivot(Vector2(0.5f, 1));
    crt->sizeDelta(Vector2(0, 1000));
    crt->anchoredPosition(Vector2(0, 0));
    scroll->content = crt;
    scroll->horizontal = false;
    scroll->movementType = c.type;
    scroll->inertia = false;
    Press({540, 960});
    for (int i = 1; i <= 4; ++i) MoveTo({540, 960 + c.dragBy * static_cast<float>(i) / 4.0f});
    if (c.type == ScrollRect::MovementType::Clamped) {
      EXPECT_NEAR(crt->anchoredPosition().y, c.expectedY, 0.5f);
    }
    Release({540, 960 + c.dragBy});
    for (int i = 0; i < 120; ++i) runtime.Frame(1 / 60.f);
    EXPECT_NEAR(crt->anchoredPosition().y, c.expectedY, 1.0f) << static_cast<int>(c.type) << " by " << c.dragBy;
    const float expectedNormalised = 1.0f - c.expectedY / 600.0f;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), expectedNormalised, 0.01f);
    DestroyImmediate(canvas);
  }
}

}  // namespace
