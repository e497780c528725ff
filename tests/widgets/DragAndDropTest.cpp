// Drag and drop through real pointer events: a dragged element lets the drop reach the slot under
// it, slots switch their elements' pointer hits during a drag, and the drag state stays per element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/UI.h"
#include "widgets/DragAndDrop.h"

using namespace Skyloom::UniUI;
using engine::Input;
using engine::SceneObject;
using engine::Vector2;

namespace {

constexpr float kFrame = 1 / 60.f;

// A slot that takes the dragged element when it is dropped on it.
struct TakingSlot : Slotable {
  std::vector<IDraggable*> dropped;
  void OnDrop(engine::PointerEventData&) override {
    if (IDraggable* item = DragAndDrop::dragItem()) dropped.push_back(item);
  }
};

class DragAndDropTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  SceneObject* canvas = nullptr;
  std::vector<std::string> ended;

  void SetUp() override {
    engine::Screen::SetSize(1080, 1920);
    canvas = SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    DragAndDrop::AddOnEndDragItem(this, [this](IDraggable* i) { ended.push_back(i->ThisSceneObject()->name()); });
  }
  void TearDown() override { DragAndDrop::RemoveOnEndDragItem(this); }

  SceneObject* Box(const char* name, SceneObject* parent, Vector2 centre) {
    SceneObject* o = SceneObject::CreateUI(name, parent);
    engine::RectTransform* rt = o->rectTransform();
    rt->anchorMin(Vector2(0, 0));
    rt->anchorMax(Vector2(0, 0));
    rt->anchoredPosition(centre);
    rt->sizeDelta(Vector2(200, 200));
    o->AddComponent<engine::Image>();
    return o;
  }
  TakingSlot* Slot(const char* name, Vector2 centre) { return Box(name, canvas, centre)->AddComponent<TakingSlot>(); }
  DraggableItem* Item(const char* name, TakingSlot* slot) {
    SceneObject* o = Box(name, slot->gameObject(), Vector2(100, 100));
    auto* item = o->AddComponent<DraggableItem>();
    item->image = o->GetComponent<engine::Image>();
    slot->OnDisable();  // look the element up again, as a re-enabled slot does
    slot->OnEnable();
    return item;
  }
  void Drag(Vector2 from, Vector2 to) {
    Input::source().MouseMove(from);
    Input::source().MouseButton(0, true, from);
    runtime.Frame(kFrame);
    for (int i = 1; i <= 4; ++i) {
      Input::source().MouseMove(from + (to - from) * (i / 4.0f));
      runtime.Frame(kFrame);
    }
    Input::source().MouseButton(0, false, to);
    runtime.Frame(kFrame);
  }
};

TEST_F(DragAndDropTest, DropLandsInTheSlotUnderThePointer) {
  TakingSlot* a = Slot("A", {300, 500});
  TakingSlot* b = Slot("B", {700, 500});
  TakingSlot* c = Slot("C", {700, 900});
  DraggableItem* item = Item("Item", a);
  DraggableItem* other = Item("Other", b);
  ASSERT_EQ(a->Item(), item);
  ASSERT_EQ(b->Item(), other);
  runtime.Frame(kFrame);

  // Over B the drop passes B's own element (its hits are off during the drag) and reaches B.
  Drag({300, 500}, {700, 500});
  EXPECT_EQ(b->dropped, (std::vector<IDraggable*>{item}));
  EXPECT_TRUE(a->dropped.empty());
  EXPECT_TRUE(c->dropped.empty());
  EXPECT_EQ(DragAndDrop::dragItem(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::string>{"Item"}));
  // The slots gave their elements their hits back; the dragged one is restored by its slot too.
  EXPECT_TRUE(other->image->raycastTarget);
  EXPECT_TRUE(item->image->raycastTarget);
}

TEST_F(DragAndDropTest, WithDragsSwitchedOffNothingStartsButTheEndStillReleases) {
  TakingSlot* a = Slot("A", {300, 500});
  Slot("B", {700, 500});
  Item("Item", a);
  runtime.Frame(kFrame);
  DragAndDrop::enableDrag() = false;
  std::vector<std::string> started;
  DragAndDrop::AddOnStartDragItem(&started, [&started](IDraggable* i) { started.push_back(i->ThisSceneObject()->name()); });
  Drag({300, 500}, {700, 500});
  DragAndDrop::RemoveOnStartDragItem(&started);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(ended, (std::vector<std::string>{"Item"}));
}

TEST_F(DragAndDropTest, DisablingAnotherElementLeavesTheRunningDragAlone) {
  TakingSlot* a = Slot("A", {300, 500});
  TakingSlot* b = Slot("B", {700, 500});
  DraggableItem* item = Item("Item", a);
  DraggableItem* other = Item("Other", b);
  engine::PointerEventData data;
  item->OnBeginDrag(data);
  ASSERT_EQ(DragAndDrop::dragItem(), item);
  other->gameObject()->SetActive(false);
  EXPECT_EQ(DragAndDrop::dragItem(), item);
  EXPECT_TRUE(ended.empty());
  item->gameObject()->SetActive(false);  // its own drag ends with it
  EXPECT_EQ(DragAndDrop::dragItem(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::string>{"Item"}));
}

TEST_F(DragAndDropTest, AddingToAFullSlotDestroysTheOldElementAndAnEmptySlotIgnoresDrags) {
  TakingSlot* a = Slot("A", {300, 500});
  DraggableItem* old = Item("Old", a);
  TakingSlot* empty = Slot("Empty", {700, 900});
  EXPECT_EQ(empty->Item(), nullptr);
  engine::Ref<SceneObject> oldObject(old->gameObject());
  DraggableItem* incoming = Item("Incoming", Slot("Other", {700, 500}));
  a->AddItem(incoming);
  EXPECT_EQ(a->Item(), nullptr);
  runtime.Frame(kFrame);
  EXPECT_FALSE(oldObject);
  engine::PointerEventData data;
  incoming->OnBeginDrag(data);  // the empty slot has nothing to switch
  incoming->OnEndDrag(data);
  EXPECT_EQ(empty->Item(), nullptr);
}

}  // namespace
