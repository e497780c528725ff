// PopupPuzzle: the pieces of one decor item. Each piece place shows its empty slot, the piece, or a
// piece just won (it pops and is stored as shown). Once per opening a rewarded ad gives one more
// missing piece. The piece that completes the item pops the whole group, shows the finished item and
// hands over to the room show; a room that moved on plays the new room's travel cut scene once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "home/DecorData.h"
#include "platform/tweens/Tweens.h"
#include "ui/PopupBase.h"

namespace l10n {
class Localize;
}

namespace Pellar_Tavlin::UI {

class PopupPuzzle : public PopupBase {
 public:
  engine::Ref<engine::SceneObject> groupItem;
  // One image per piece place, and the empty-slot picture of each place (same order).
  std::vector<engine::Ref<engine::Image>> items;
  std::vector<engine::SpriteRef> defauts;
  engine::Ref<engine::Image> model;
  engine::Ref<engine::Label> txtName;
  engine::Ref<ButtonBase> btnWatch;
  engine::Ref<ButtonBase> btnContinue;
  engine::Ref<ButtonBase> btnClose;
  std::function<void()> actionClose;
  // The item as it was handed over (a copy: its progress lives in the store, keyed by its ids).
  std::optional<Data::DecorData> decorData;
  bool isNewPuzzle = false;
  int32_t watchCount = 1;
  engine::Ref<l10n::Localize> txtNameLocalize;

  static void Fields(engine::FieldTable<PopupPuzzle>& t);

  // decorData may be null: the popup then shows nothing new and keeps its buttons hidden.
  void Initialize(std::function<void()> actionClose, const Data::DecorData* decorData);
  // Shows every piece place; a piece won since the last showing pops and is stored as shown.
  void UpdateView();
  // One extra piece by a rewarded ad (at once in test configuration); an ad not watched to the end
  // grants nothing.
  void WatchVideo();
  // Closes, then runs actionClose (after closing, so the action may open the popup again).
  void Hide();
  // The granted piece: a random missing piece of the item, at most one per opening.
  void BuyPuzzle();

  void OnDestroy() override;

 protected:
  void OnCreate() override;

 private:
  // Whether a callback scheduled by opening `opening` still belongs to the popup on show.
  bool Current(uint64_t opening) const;
  void Later(float seconds, std::function<void()> action);
  void ShowFinished(uint64_t opening);
  void OpenRoomShow();
  void KillPending();

  uint64_t _opening = 0;
  std::vector<tweens::Tween> _pending;
};

}  // namespace Pellar_Tavlin::UI
