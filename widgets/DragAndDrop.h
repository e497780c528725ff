// Drag and drop between slots: the element being dragged and the global switch, the draggable
// element, and the slot that holds at most one element. While a drag runs every enabled slot makes
// its own element ignore pointer hits, so the drop reaches what lies beneath.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/object/RectTransform.h"

namespace Skyloom::UniUI {

enum class SlotType : int32_t { Swap = 0, DropOnly = 1, DragOnly = 2 };
enum class TriggerType : int32_t { DropRequest = 0, DropEventEnd = 1, ItemAdded = 2, ItemWillBeDestroyed = 3 };

class ISlot;

class IDraggable {
 public:
  virtual ~IDraggable() = default;
  virtual engine::RectTransform* CanvasTransform() const = 0;
  virtual bool EnableDrag() const = 0;
  virtual int32_t Id() const = 0;
  virtual ISlot* RootSlot() const = 0;
  virtual void UpdateRaycast(bool enable) = 0;
  virtual engine::SceneObject* ThisSceneObject() const = 0;
};

using DragEvent = std::function<void(IDraggable*)>;

class ISlot {
 public:
  virtual ~ISlot() = default;
  virtual UniUI::SlotType SlotType() const = 0;
  virtual bool UseSelf() const = 0;
  virtual IDraggable* Item() const = 0;
  virtual void OnStartDragItem(IDraggable* item) = 0;
  virtual void OnEndDragItem(IDraggable* item) = 0;
  virtual void PlaceItem(IDraggable* item) = 0;
  virtual void AddItem(IDraggable* item) = 0;
  virtual void RemoveItem() = 0;
  virtual void SwapItems(ISlot* slotA, ISlot* slotB) = 0;
};

// Process-wide drag state; ResetShared clears it (the program's list of resets calls it).
class DragAndDrop {
 public:
  static void ResetShared();
  static IDraggable*& dragItem();
  static bool& enableDrag();

  // Handlers are keyed by their owner so the owner can remove them again.
  static void AddOnStartDragItem(const void* owner, DragEvent handler);
  static void RemoveOnStartDragItem(const void* owner);
  static void AddOnEndDragItem(const void* owner, DragEvent handler);
  static void RemoveOnEndDragItem(const void* owner);
  static void InvokeOnStartDrag(IDraggable* item);
  static void InvokeOnEndDrag(IDraggable* item);
};

class Slotable;

class DraggableItem : public engine::Behaviour,
                      public IDraggable,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  engine::Ref<Slotable> _rootSlot;
  engine::Ref<engine::Image> image;

  engine::RectTransform* CanvasTransform() const override { return _canvasTransform.get(); }
  void CanvasTransform(engine::RectTransform* value) { _canvasTransform = value; }
  bool EnableDrag() const override { return DragAndDrop::enableDrag(); }
  int32_t Id() const override { return _id; }
  ISlot* RootSlot() const override;
  void UpdateRaycast(bool enable) override;
  engine::SceneObject* ThisSceneObject() const override { return gameObject(); }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  void Initialized(engine::RectTransform* canvasTransform) { _canvasTransform = canvasTransform; }
  void UpdateRootSlot(ISlot* newRootSlot);
  // Ends this element's drag: raises the end event and forgets the root slot. The global drag is
  // cleared only when it is this element's.
  virtual void Release();
  void OnDisable() override;

  static void Fields(engine::FieldTable<DraggableItem>& t);

 protected:
  int32_t _id = 0;

 private:
  engine::Ref<engine::RectTransform> _canvasTransform;
};

class Slotable : public engine::Behaviour, public ISlot, public engine::IDropHandler {
 public:
  UniUI::SlotType slotType = UniUI::SlotType::Swap;
  bool useSelf = false;

  UniUI::SlotType SlotType() const override { return slotType; }
  bool UseSelf() const override { return useSelf; }
  IDraggable* Item() const override;
  void Item(IDraggable* item);

  void OnEnable() override;
  void OnDisable() override;
  void OnStartDragItem(IDraggable* item) override;
  void OnEndDragItem(IDraggable* item) override;
  // Empties the slot first; putting the element in is left to derived slots.
  void PlaceItem(IDraggable* item) override;
  virtual void DestroyItem();
  void AddItem(IDraggable* item) override;
  void RemoveItem() override { DestroyItem(); }
  void SwapItems(ISlot*, ISlot*) override {}
  void OnDrop(engine::PointerEventData&) override {}

  static void Fields(engine::FieldTable<Slotable>& t);

 private:
  // Held through its component so a destroyed element reads as none.
  engine::Ref<engine::Component> _itemComponent;
  IDraggable* _item = nullptr;
};

}  // namespace Skyloom::UniUI
