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

// Holds its popups by handle: a popup destroyed while on the stack is dropped from it before the
// next operation and never called again. A handler that is not itself an engine object is tied to
// the scene object it reports when shown (one without any is kept as given). Handlers may call back
// into the stack from Show and Close.
class UniPopup {
 public:
  UniPopup() = default;

  void Show(IUniPopupHandler* handler);
  // Closes the top number popups (all of them when there are fewer), then shows handler.
  void Show(IUniPopupHandler* handler, int32_t number);
  void ShowAndHideAll(IUniPopupHandler* handler);
  void Hide();
  // Deactivates every open popup without running its close logic.
  void HideAll();
  bool HasPoup(const IUniPopupHandler* handler) const;

  // Published after each change: the sorting order below the top popup, or 0 with one popup or none.
  const rx::SubjectProperty<int32_t>& SortingOrder() const { return _sortingOrder; }
  // Open popups that still exist.
  int32_t Count() const;

 private:
  struct Entry {
    IUniPopupHandler* handler = nullptr;  // read only while anchor is alive
    engine::Ref<engine::Object> anchor;
    bool guarded = true;
    bool Alive() const { return !guarded || anchor.get() != nullptr; }
  };

  static int32_t OrderOf(IUniPopupHandler* handler);
  // Drops the entries whose popup is gone.
  void Prune() const;
  // Pops the topmost live popup; null when there is none.
  IUniPopupHandler* Pop();

  mutable std::vector<Entry> _stacks;  // back is the top
  rx::SubjectProperty<int32_t> _sortingOrder;
};

// A popup made of a scene object and the canvas it draws on. The stack's calls do the base work (activate,
// deactivate, set the canvas order) and then run the matching hook, which is all a derived popup
// overrides.
class UniPopupBase : public engine::Behaviour, public IUniPopupHandler {
 public:
  engine::Ref<engine::Canvas> canvas;

  engine::SceneObject* ThisSceneObject() override { return gameObject(); }
  engine::Canvas* Canvas() override { return canvas.get(); }
  // Activates the object, then OnShown.
  void Show() final;
  // Deactivates the object, then OnClosed.
  void Close() final;
  // Sets the canvas order, then OnSortingOrderUpdated.
  void UpdateSortingOrder(int32_t sortingOrder) final;

  static void Fields(engine::FieldTable<UniPopupBase>& t);

 protected:
  // Runs once the object is active (an opening animation goes here).
  virtual void OnShown() {}
  // Runs once the object is inactive.
  virtual void OnClosed() {}
  // Runs once the canvas carries sortingOrder.
  virtual void OnSortingOrderUpdated(int32_t /*sortingOrder*/) {}
};

}  // namespace Skyloom::UniUI
