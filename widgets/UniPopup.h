// The popup stack: open popups kept in opening order, each drawn ten sorting steps above the one
// beneath it, closed from the top down; plus the component base for a popup with its own canvas.
#pragma once

#include <vector>

#include "core/reactive/SubjectProperty.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/object/SceneObject.h"

namespace Skyloom::UniUI {

// What the stack needs of a popup.
class IUniPopupHandler {
 public:
  virtual ~IUniPopupHandler() = default;
  virtual engine::SceneObject* ThisSceneObject() = 0;
  virtual engine::Canvas* Canvas() = 0;
  virtual void Show() = 0;
  virtual void Close() = 0;
  virtual void UpdateSortingOrder(int32_t sortingOrder) = 0;
};

class UniPopup {
 public:
  UniPopup() = default;

  void Show(IUniPopupHandler* handler);
  // Closes up to number popups from the top, then opens handler.
  void Show(IUniPopupHandler* handler, int32_t number);
  void ShowAndHideAll(IUniPopupHandler* handler);
  void Hide();
  // Deactivates every open popup without running its close logic.
  void HideAll();
  bool HasPoup(const IUniPopupHandler* handler) const;

  // The drawing order just beneath the topmost popup (0 when at most one is open).
  const rx::SubjectProperty<int32_t>& SortingOrder() const { return _sortingOrder; }
  int32_t Count() const { return static_cast<int32_t>(_stacks.size()); }

 private:
  static int32_t OrderOf(IUniPopupHandler* handler);

  std::vector<IUniPopupHandler*> _stacks;  // back is the top
  rx::SubjectProperty<int32_t> _sortingOrder;
};

// A popup that is a scene object with its own canvas. Overrides of Show, Close and
// UpdateSortingOrder call the base first.
class UniPopupBase : public engine::Behaviour, public IUniPopupHandler {
 public:
  engine::Ref<engine::Canvas> canvas;

  engine::SceneObject* ThisSceneObject() override { return gameObject(); }
  engine::Canvas* Canvas() override { return canvas.get(); }
  void Show() override;
  void Close() override;
  void UpdateSortingOrder(int32_t sortingOrder) override;

  static void Fields(engine::FieldTable<UniPopupBase>& t);
};

}  // namespace Skyloom::UniUI
