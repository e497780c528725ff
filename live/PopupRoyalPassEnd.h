// PopupRoyalPassEnd: the menu opens it once the season is over while completed levels still hold
// rewards nobody claimed. It first says the season is over (`group`); its button shows the board
// (`groupReward`), where the rewards left are merged into cells: one cell for all the coins, one per
// egg and one per chest (counts summed), every other reward a cell of its own. Collect claims them
// all at once.
//
// Collecting claims each reward still unclaimed (so nothing is granted twice, whatever claimed it
// in between) and credits the coins of the coin rewards it claimed: stored at once, then flown from
// the coin cell into this screen's coin counter, every counter holding them back until the flight
// lands. Chests then open one after another, each chest screen's close opening the next, and this
// screen closes after the last (at once when there are none); the opener's callback runs as soon as
// that starts. A second press of Collect does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "live/RoyalPassDataResources.h"
#include "live/RoyalPassRewardView.h"
#include "ui/CoinPayout.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupRoyalPassEnd : public PopupBase {
 public:
  std::shared_ptr<const engine::Template> royalPassRewardViewPrefab;  // one board cell
  engine::Ref<engine::Transform> contentBroad;      // parent of the cells
  engine::Ref<engine::SceneObject> group;           // the season-over panel
  engine::Ref<engine::SceneObject> groupReward;     // the board panel
  engine::Ref<ButtonBase> btnShowReward;            // on the season-over panel
  engine::Ref<ButtonBase> btnCollect;               // on the board
  engine::Ref<engine::Transform> _iconCoinDisplay;  // where the coin flight lands
  std::function<void()> actionClose;

  // The rewards to claim and the chest rewards to open, in board order. They are the catalogue's
  // own rewards, which live as long as the runtime.
  std::vector<Data::RoyalPassRewardData*> listRoyalPassRewardDataCollect;
  std::vector<Data::RoyalPassCardChestRewardData*> listRoyalPassCardChestRewardData;
  // What the board shows: merged copies (coins, eggs, chests) and, for the other kinds, the
  // catalogue's reward itself (held without owning it).
  std::vector<std::shared_ptr<Data::RoyalPassRewardData>> listRoyalPassRewardDataCollectNew;

  static void Fields(engine::FieldTable<PopupRoyalPassEnd>& t);

  // Keeps the opener's callback.
  void Initialize(std::function<void()> close) { actionClose = std::move(close); }
  // The season-over panel: shown on every opening, which also makes Collect available again.
  void UpdateUI();
  // The board in place of the season-over panel; refused while a collection runs.
  void ShowReward();
  // Builds the board from the rewards left to claim, skipping any already claimed.
  void UpdateRewardUI();
  // Claims everything on the board once; see the file comment.
  void Collect();
  // Makes one chest of the chest's order (1, 2 or 3; other orders none) wait to be opened and shows
  // the chest-opening screen, whose close runs `close`.
  void OpenChest(const Data::CardChestData* chestData, std::function<void()> close);

  // The board's cells in board order.
  const std::vector<engine::Ref<RoyalPassRewardView>>& Views() const { return _views; }

  // Each showing starts on the season-over panel.
  void OnEnable() override { UpdateUI(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Opens the chest of listRoyalPassCardChestRewardData[index], or closes this screen past the last.
  void OpenChestAt(std::size_t index);

  std::vector<engine::Ref<RoyalPassRewardView>> _views;
  engine::Ref<RoyalPassRewardView> _coinView;  // where the coin flight starts
  bool _isCollect = false;
  int32_t _opening = 0;  // counts openings, so a chest screen closed after a reopening is ignored
  CoinPayout _payout;
};

}  // namespace Pellar_Tavlin::UI
