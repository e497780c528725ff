#include "widgets/UniPopup.h"

#include <algorithm>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Skyloom::UniUI {

int32_t UniPopup::OrderOf(IUniPopupHandler* handler) {
  engine::Canvas* c = handler ? handler->Canvas() : nullptr;
  return c ? c->sortingOrder : 0;
}

void UniPopup::Show(IUniPopupHandler* handler) {
  const int32_t base = _stacks.empty() ? 0 : OrderOf(_stacks.back());
  handler->UpdateSortingOrder(base + 10);
  _sortingOrder.Value(base);
  _stacks.push_back(handler);
  handler->Show();
}

void UniPopup::Show(IUniPopupHandler* handler, int32_t number) {
  const int32_t k = std::min<int32_t>(number, Count());
  for (int32_t i = 0; i < k; ++i) {
    IUniPopupHandler* top = _stacks.back();
    _stacks.pop_back();
    top->Close();
  }
  Show(handler);
}

void UniPopup::ShowAndHideAll(IUniPopupHandler* handler) { Show(handler, Count()); }

void UniPopup::Hide() {
  if (!_stacks.empty()) {
    IUniPopupHandler* top = _stacks.back();
    _stacks.pop_back();
    top->Close();
  }
  _sortingOrder.Value(_stacks.size() > 1 ? OrderOf(_stacks.back()) - 10 : 0);
}

void UniPopup::HideAll() {
  const size_t n = _stacks.size();
  for (size_t i = 0; i < n; ++i) {
    IUniPopupHandler* top = _stacks.back();
    _stacks.pop_back();
    if (engine::SceneObject* obj = top->ThisSceneObject()) obj->SetActive(false);
  }
  _sortingOrder.Value(0);
}

bool UniPopup::HasPoup(const IUniPopupHandler* handler) const {
  for (auto it = _stacks.rbegin(); it != _stacks.rend(); ++it)
    if (*it == handler) return true;
  return false;
}

void UniPopupBase::Show() { gameObject()->SetActive(true); }
void UniPopupBase::Close() { gameObject()->SetActive(false); }
void UniPopupBase::UpdateSortingOrder(int32_t sortingOrder) {
  if (canvas) canvas->sortingOrder = sortingOrder;
}

void UniPopupBase::Fields(engine::FieldTable<UniPopupBase>& t) { t.Ref("canvas", &UniPopupBase::canvas); }

}  // namespace Skyloom::UniUI
