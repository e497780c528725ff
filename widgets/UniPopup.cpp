/*
 * Keeps the popup stack and publishes the sorting order beneath the top popup. Operations prune
 * dead entries before they read the top, and popups are taken off the stack before they are
 * closed, because Close may call back into it.
 */
#include "widgets/UniPopup.h"

#include <algorithm>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Skyloom::UniUI {

int32_t UniPopup::OrderOf(IUniPopupHandler* handler) {
  engine::Canvas* c = handler ? handler->Canvas() : nullptr;
  return c ? c->sortingOrder : 0;
}

void UniPopup::Prune() const {
  std::erase_if(_stacks, [](const Entry& e) { return !e.Alive(); });
}

IUniPopupHandler* UniPopup::Pop() {
  Prune();
  if (_stacks.empty()) return nullptr;
  IUniPopupHandler* top = _stacks.back().handler;
  _stacks.pop_back();
  return top;
}

int32_t UniPopup::Count() const {
  Prune();
  return static_cast<int32_t>(_stacks.size());
}

void UniPopup::Show(IUniPopupHandler* handler) {
  if (!handler) return;
  Entry entry;
  entry.handler = handler;
  if (auto* object = dynamic_cast<engine::Object*>(handler)) {
    entry.anchor = engine::Ref<engine::Object>(object);
  } else if (engine::SceneObject* obj = handler->ThisSceneObject()) {
    entry.anchor = engine::Ref<engine::Object>(obj);
  } else {
    entry.guarded = false;  // nothing to watch: its owner keeps it alive while it is open
  }
  if (!entry.Alive()) return;  // already destroyed: nothing to keep or show
  Prune();
  // With a canvas on each popup, the first gets order 10 and 0 is published; the next gets 20 and
  // 10 is published.
  const int32_t base = _stacks.empty() ? 0 : OrderOf(_stacks.back().handler);
  handler->UpdateSortingOrder(base + 10);
  _sortingOrder.Value(base);
  // Pushed before Show runs, so a call back into the stack from there already finds this popup on
  // top.
  _stacks.push_back(entry);
  handler->Show();
}

void UniPopup::Show(IUniPopupHandler* handler, int32_t number) {
  // A negative number closes nothing. A null handler still closes the popups counted here, and
  // only then is ignored.
  const int32_t k = std::min<int32_t>(number, Count());
  // A Close may reach back into the stack; the loop stops early when that emptied it.
  for (int32_t i = 0; i < k; ++i) {
    IUniPopupHandler* top = Pop();
    if (!top) break;
    top->Close();
  }
  Show(handler);
}

void UniPopup::ShowAndHideAll(IUniPopupHandler* handler) { Show(handler, Count()); }

void UniPopup::Hide() {
  if (IUniPopupHandler* top = Pop()) top->Close();
  // Close may have destroyed other popups, so the stack is pruned again before its top is read.
  // Hiding the top of orders 10, 20 and 30 leaves 20 on top and publishes 10.
  Prune();
  _sortingOrder.Value(_stacks.size() > 1 ? OrderOf(_stacks.back().handler) - 10 : 0);
}

void UniPopup::HideAll() {
  const int32_t n = Count();
  for (int32_t i = 0; i < n; ++i) {
    IUniPopupHandler* top = Pop();
    if (!top) break;
    if (engine::SceneObject* obj = top->ThisSceneObject()) obj->SetActive(false);
  }
  _sortingOrder.Value(0);
}

bool UniPopup::HasPoup(const IUniPopupHandler* handler) const {
  Prune();
  for (auto it = _stacks.rbegin(); it != _stacks.rend(); ++it)
    if (it->handler == handler) return true;
  return false;
}

void UniPopupBase::Show() {
  gameObject()->SetActive(true);
  OnShown();
}

void UniPopupBase::Close() {
  gameObject()->SetActive(false);
  OnClosed();
}

void UniPopupBase::UpdateSortingOrder(int32_t sortingOrder) {
  if (canvas) canvas->sortingOrder = sortingOrder;
  OnSortingOrderUpdated(sortingOrder);
}

void UniPopupBase::Fields(engine::FieldTable<UniPopupBase>& t) { t.Ref("canvas", &UniPopupBase::canvas); }

}  // namespace Skyloom::UniUI
