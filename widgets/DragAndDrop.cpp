/*
 * Runs drag and drop through one shared state: the dragged element, the global switch and two
 * handler lists. Beginning a drag records the element and raises the start event; releasing it
 * raises the end event and then clears the record. Slots subscribe while enabled and answer both
 * events by switching pointer hits off and on for the element they hold. Subscribing and
 * unsubscribing must stay paired, because the handler lists do not filter out duplicates.
 */
#include "widgets/DragAndDrop.h"

#include <utility>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace Skyloom::UniUI {

namespace {

struct Handlers {
  std::vector<std::pair<const void*, DragEvent>> list;
  void Add(const void* owner, DragEvent h) { list.emplace_back(owner, std::move(h)); }
  // Removes all entries of that owner, however many times it was added.
  void Remove(const void* owner) {
    std::erase_if(list, [owner](const auto& e) { return e.first == owner; });
  }
  // A copy, so handlers may add or remove handlers while being told.
  void Invoke(IDraggable* item) const {
    // The round follows this copy: a handler added meanwhile waits for the next event, and one
    // removed meanwhile is still called in this round.
    auto now = list;
    for (auto& [owner, h] : now) h(item);
  }
};

struct State {
  IDraggable* dragItem = nullptr;
  bool enableDrag = true;
  Handlers onStart;
  Handlers onEnd;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

// Drops the handlers too, so a slot that is already enabled hears nothing until its next OnEnable.
void DragAndDrop::ResetShared() { Shared() = State(); }

IDraggable*& DragAndDrop::dragItem() { return Shared().dragItem; }
bool& DragAndDrop::enableDrag() { return Shared().enableDrag; }
void DragAndDrop::AddOnStartDragItem(const void* owner, DragEvent handler) { Shared().onStart.Add(owner, std::move(handler)); }
void DragAndDrop::RemoveOnStartDragItem(const void* owner) { Shared().onStart.Remove(owner); }
void DragAndDrop::AddOnEndDragItem(const void* owner, DragEvent handler) { Shared().onEnd.Add(owner, std::move(handler)); }
void DragAndDrop::RemoveOnEndDragItem(const void* owner) { Shared().onEnd.Remove(owner); }
void DragAndDrop::InvokeOnStartDrag(IDraggable* item) {
  if (!Shared().onStart.list.empty()) Shared().onStart.Invoke(item);
}
void DragAndDrop::InvokeOnEndDrag(IDraggable* item) {
  if (!Shared().onEnd.list.empty()) Shared().onEnd.Invoke(item);
}

// ---- DraggableItem ---------------------------------------------------------------------------------

ISlot* DraggableItem::RootSlot() const { return _rootSlot.get(); }

// A slot that is not a Slotable fails the cast and is stored as none.
void DraggableItem::UpdateRootSlot(ISlot* newRootSlot) { _rootSlot = dynamic_cast<Slotable*>(newRootSlot); }

void DraggableItem::UpdateRaycast(bool enable) {
  if (image) image->raycastTarget = enable;
}

void DraggableItem::OnBeginDrag(engine::PointerEventData&) {
  if (!DragAndDrop::enableDrag()) return;
  // Set before the event so that start handlers can already read the dragged element.
  DragAndDrop::dragItem() = this;
  if (image) image->raycastTarget = false;
  DragAndDrop::InvokeOnStartDrag(this);
}

void DraggableItem::OnDrag(engine::PointerEventData&) {}

void DraggableItem::OnEndDrag(engine::PointerEventData&) { Release(); }

void DraggableItem::Release() {
  // The event comes first: end handlers can still read the dragged element and its root slot, both
  // of which are cleared below.
  DragAndDrop::InvokeOnEndDrag(this);
  if (DragAndDrop::dragItem() == this) DragAndDrop::dragItem() = nullptr;
  _rootSlot = nullptr;
}

// Ends a drag still in progress, so the shared record does not keep pointing at a disabled
// element.
void DraggableItem::OnDisable() {
  // Another element's drag is left alone.
  if (DragAndDrop::dragItem() == this) Release();
}

void DraggableItem::Fields(engine::FieldTable<DraggableItem>& t) {
  t.Ref("_rootSlot", &DraggableItem::_rootSlot).Ref("image", &DraggableItem::image);
}

// ---- Slotable --------------------------------------------------------------------------------------

IDraggable* Slotable::Item() const { return _itemComponent ? _item : nullptr; }

void Slotable::Item(IDraggable* item) {
  _item = item;
  // An element that is not a Component leaves this reference empty, and Item() then reports none.
  _itemComponent = dynamic_cast<engine::Component*>(item);
}

void Slotable::OnEnable() {
  DragAndDrop::AddOnStartDragItem(this, [this](IDraggable* item) { OnStartDragItem(item); });
  DragAndDrop::AddOnEndDragItem(this, [this](IDraggable* item) { OnEndDragItem(item); });
  // Adopts an element already placed among the children, or records none.
  Item(GetComponentInChildren<IDraggable>());
}

void Slotable::OnDisable() {
  DragAndDrop::RemoveOnStartDragItem(this);
  DragAndDrop::RemoveOnEndDragItem(this);
}

void Slotable::OnStartDragItem(IDraggable*) {
  if (IDraggable* item = Item()) item->UpdateRaycast(false);
}

void Slotable::OnEndDragItem(IDraggable*) {
  if (IDraggable* item = Item()) item->UpdateRaycast(true);
}

void Slotable::PlaceItem(IDraggable* item) {
  // A null element leaves the current content in place.
  if (item) DestroyItem();
}

void Slotable::DestroyItem() {
  if (IDraggable* item = Item()) engine::Destroy(item->ThisSceneObject());
  // Forgets the element at once, so the slot reads as empty without relying on when the
  // destruction takes effect.
  Item(nullptr);
}

void Slotable::AddItem(IDraggable* item) {
  // Goes through the virtual PlaceItem, so a derived slot's placing applies here as well.
  if (item) PlaceItem(item);
}

void Slotable::Fields(engine::FieldTable<Slotable>& t) {
  t.Field("slotType", &Slotable::slotType).Field("useSelf", &Slotable::useSelf);
}

}  // namespace Skyloom::UniUI
