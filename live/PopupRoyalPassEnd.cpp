/*
 * Gathers the pass rewards nobody claimed into a merged board, claims the originals in one press,
 * then opens their chests in turn. Two lists are filled together: the catalogue's own rewards,
 * which Collect claims, and the board entries, which are only for showing. The board has to be
 * built before Collect, since Collect walks the list made with it. Two pieces of state guard the
 * sequence: _isCollect blocks a second collection, and _opening ties each chest callback to the
 * showing that started it.
 */
#include "live/PopupRoyalPassEnd.h"

#include <string>

#include "data/GameData.h"
#include "home/CardData.h"
#include "live/RoyalPassGame.h"
#include "platform/engine/system/Log.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;
using Data::RoyalPassCardChestRewardData;
using Data::RoyalPassCoinRewardData;
using Data::RoyalPassEggRewardData;
using Data::RoyalPassRewardData;

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}

// The first board entry of kind T that `same` accepts; null when there is none.
template <class T, class Same>
T* FindCell(const std::vector<std::shared_ptr<RoyalPassRewardData>>& board, Same same) {
  // dynamic_cast gives null for an entry of another kind, so `same` only ever sees a T. The
  // pointer returned belongs to the board and is used before the board grows again.
  for (const auto& entry : board)
    if (auto* cell = dynamic_cast<T*>(entry.get()); cell && same(*cell)) return cell;
  return nullptr;
}

}  // namespace

void PopupRoyalPassEnd::Fields(engine::FieldTable<PopupRoyalPassEnd>& t) {
  t.Inherit<PopupBase>();
  t.Field("royalPassRewardViewPrefab", &PopupRoyalPassEnd::royalPassRewardViewPrefab)
      .Ref("contentBroad", &PopupRoyalPassEnd::contentBroad)
      .Ref("group", &PopupRoyalPassEnd::group)
      .Ref("groupReward", &PopupRoyalPassEnd::groupReward)
      .Ref("btnShowReward", &PopupRoyalPassEnd::btnShowReward)
      .Ref("btnCollect", &PopupRoyalPassEnd::btnCollect)
      .Ref("_iconCoinDisplay", &PopupRoyalPassEnd::_iconCoinDisplay);
}

void PopupRoyalPassEnd::OnCreate() {
  if (ButtonBase* b = btnShowReward.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRoyalPassEnd::ShowReward));
  if (ButtonBase* b = btnCollect.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRoyalPassEnd::Collect));
}

// The payout refers to this screen and its coin cell, so it is dropped along with them.
void PopupRoyalPassEnd::OnDestroy() { _payout.Drop(); }

void PopupRoyalPassEnd::UpdateUI() {
  // A new opening: what is left of an earlier collection's coin showing ends here (its coins were
  // stored when it was claimed), and Collect works again.
  _payout.Drop();
  _isCollect = false;
  // A chest callback keeps the number it was made with. If a chest opened during showing 1 closes
  // during showing 2, the numbers differ and the old chain stops instead of opening chests or
  // closing the new showing.
  ++_opening;
  SetShown(group, true);
  SetShown(groupReward, false);
}

void PopupRoyalPassEnd::ShowReward() {
  // Rebuilding the board clears the chest list that OpenChestAt is stepping through by index, so
  // it must not happen in the middle of a collection.
  if (_isCollect) return;
  SetShown(group, false);
  SetShown(groupReward, true);
  UpdateRewardUI();
}

// Merging works on copies because UpdateCount on a catalogue reward would change the reward
// itself. The first reward of a kind fixes the cell's place and icon, and later ones only add to
// its count: coins 100, an egg, then coins 250 give a coin cell of 350 followed by the egg.
void PopupRoyalPassEnd::UpdateRewardUI() {
  listRoyalPassRewardDataCollect.clear();
  listRoyalPassRewardDataCollectNew.clear();
  listRoyalPassCardChestRewardData.clear();
  auto& board = listRoyalPassRewardDataCollectNew;
  for (RoyalPassRewardData* reward : Data::RoyalPassGame::ListRoyalPassRewardDataNotCollect()) {
    if (!reward || reward->IsClaimed()) continue;
    listRoyalPassRewardDataCollect.push_back(reward);
    if (auto* chest = dynamic_cast<RoyalPassCardChestRewardData*>(reward)) {
      // Chest rewards are listed one by one even when their cells merge: two rewards naming the
      // same chest share a cell but open as two chests.
      listRoyalPassCardChestRewardData.push_back(chest);
      auto* cell = FindCell<RoyalPassCardChestRewardData>(
          board, [&](const RoyalPassCardChestRewardData& c) { return c.cardChestData == chest->cardChestData; });
      if (cell) {
        cell->UpdateCount(cell->Count() + chest->Count());
      } else {
        board.push_back(std::make_shared<RoyalPassCardChestRewardData>(chest->Icon(), chest->IsEffect(), chest->Count(),
                                                                       chest->cardChestData));
      }
    } else if (auto* coin = dynamic_cast<RoyalPassCoinRewardData*>(reward)) {
      if (auto* cell = FindCell<RoyalPassCoinRewardData>(board, [](const RoyalPassCoinRewardData&) { return true; })) {
        cell->UpdateCount(cell->Count() + coin->Count());
      } else {
        board.push_back(std::make_shared<RoyalPassCoinRewardData>(coin->Icon(), coin->IsEffect(), coin->Count()));
      }
    } else if (auto* egg = dynamic_cast<RoyalPassEggRewardData*>(reward)) {
      auto* cell = FindCell<RoyalPassEggRewardData>(board, [&](const RoyalPassEggRewardData& c) { return c.IdEgg() == egg->IdEgg(); });
      if (cell) {
        cell->UpdateCount(cell->Count() + egg->Count());
      } else {
        board.push_back(std::make_shared<RoyalPassEggRewardData>(egg->Icon(), egg->IsEffect(), egg->Count(), egg->IdEgg()));
      }
    } else {
      // Shown as it is: the catalogue's reward, not owned by the board.
      board.push_back(std::shared_ptr<RoyalPassRewardData>(std::shared_ptr<RoyalPassRewardData>(), reward));
    }
  }

  for (const engine::Ref<RoyalPassRewardView>& view : _views)
    if (RoyalPassRewardView* v = view.get()) {
      // Hidden now: the removal itself waits for the end of the frame.
      v->gameObject()->SetActive(false);
      engine::Destroy(v->gameObject());
    }
  _views.clear();
  // The new board may hold no coin cell, and the coin flight must not start from a cell of the old
  // one.
  _coinView = nullptr;
  engine::Transform* parent = contentBroad.get();
  // The reward lists are already filled here, so Collect still claims everything even when no cell
  // can be drawn. An empty board has nothing to draw and is not logged.
  if (!parent || !royalPassRewardViewPrefab) {
    if (!board.empty())
      engine::Log::Error("PopupRoyalPassEnd: no board container or cell template on " + gameObject()->name());
    return;
  }
  for (const auto& entry : board) {
    engine::SceneObject* obj = engine::Instantiate(royalPassRewardViewPrefab, parent->gameObject());
    RoyalPassRewardView* view = obj ? obj->GetComponent<RoyalPassRewardView>() : nullptr;
    if (!view) {
      engine::Log::Error("PopupRoyalPassEnd: the cell template in royalPassRewardViewPrefab has no RoyalPassRewardView");
      if (obj) engine::Destroy(obj);
      // Every cell comes from the same template, so the remaining ones would fail in the same way.
      return;
    }
    view->Init(entry);
    view->UpdateUI();
    _views.emplace_back(view);
    // All coin rewards share one cell, so at most one view matches.
    if (dynamic_cast<RoyalPassCoinRewardData*>(entry.get())) _coinView = view;
  }
}

void PopupRoyalPassEnd::Collect() {
  if (_isCollect) return;
  // Set before any claim or callback runs, so a press arriving during them returns at once. It is
  // cleared by the next UpdateUI.
  _isCollect = true;
  // Claimed here, in the press's own frame: only what is still unclaimed (the pass screen may have
  // claimed some since the board was built), and the coins of those claimed are stored at once.
  int64_t coins = 0;
  std::vector<RoyalPassCardChestRewardData*> chests;
  for (RoyalPassRewardData* reward : listRoyalPassRewardDataCollect) {
    // Coins are added up from the originals claimed here, not from the merged cell. If the cell
    // shows 350 and its reward of 100 was claimed elsewhere meanwhile, 250 is paid.
    if (!reward || reward->IsClaimed()) continue;
    reward->Claim();
    if (dynamic_cast<RoyalPassCoinRewardData*>(reward)) coins += reward->Count();
    if (auto* chest = dynamic_cast<RoyalPassCardChestRewardData*>(reward)) chests.push_back(chest);
  }
  // Narrowed to the chests claimed by this press, so a chest claimed elsewhere is not opened
  // again.
  listRoyalPassCardChestRewardData = std::move(chests);
  engine::Ref<PopupRoyalPassEnd> self(this);
  engine::Ref<engine::Transform> from;
  if (RoyalPassRewardView* cell = _coinView.get())
    if (engine::Image* image = cell->icon.get()) from = image->gameObject()->transform();
  _payout.Pay(CoinPayout::Clamped(coins), self, from, _iconCoinDisplay, nullptr);

  // With no chests to open, this closes the screen before the opener's callback runs.
  OpenChestAt(0);
  // Right away, without waiting for the chests.
  if (auto action = actionClose) action();
}

void PopupRoyalPassEnd::OpenChestAt(std::size_t index) {
  if (index >= listRoyalPassCardChestRewardData.size()) {
    Close();
    return;
  }
  const RoyalPassCardChestRewardData* reward = listRoyalPassCardChestRewardData[index];
  const Data::CardChestData* chest = reward->CardChestData();
  if (!chest) {
    engine::Log::Error("PopupRoyalPassEnd: reward " + reward->Id() + " names chest \"" + reward->cardChestData +
                       "\", which the card catalogue does not have");
    // A chest missing from the catalogue is skipped, so the chain still reaches the end of the
    // list and closes the screen.
    OpenChestAt(index + 1);
    return;
  }
  // The chest screen may close after this popup is destroyed; the Ref then yields null, where a
  // captured `this` would dangle.
  engine::Ref<PopupRoyalPassEnd> self(this);
  const int32_t opening = _opening;
  OpenChest(chest, [self, opening, index] {
    PopupRoyalPassEnd* p = self.get();
    if (!p || p->_opening != opening) return;
    p->OpenChestAt(index + 1);
  });
}

void PopupRoyalPassEnd::OpenChest(const Data::CardChestData* chestData, std::function<void()> close) {
  // A null chest counts as order 0 and adds to no counter, though the opening screen is still
  // shown. The counter is raised before that screen appears.
  switch (chestData ? chestData->Order() : 0) {
    case 1: GameData::NumChest1Open(1); break;
    case 2: GameData::NumChest2Open(1); break;
    case 3: GameData::NumChest3Open(1); break;
    default: break;
  }
  GamePopup::Instance()->ShowPopupChestOpen(std::move(close), nullptr, 1);
}

}  // namespace Pellar_Tavlin::UI
