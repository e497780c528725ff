// PopupCardReward: celebrates a completed card album and pays its coin prize at once. Opening marks
// the album complete and, for an album that pays coins, stores the coins in the same frame, so the
// prize is handed out exactly once even if the game ends during the payout. The coins then fly into
// the counter (0.5 s) and the counter, which holds them back until then, counts up to them (1 s);
// closing and claiming are refused until that is done. An album without coins closes at once.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/Sound.h"
#include "home/CardData.h"
#include "ui/CoinPayout.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupCardReward : public PopupBase {
 public:
  std::function<void()> _actionClose;
  engine::Ref<engine::Transform> _iconCoinDisplay;  // where the coins land
  engine::Ref<engine::Label> _txtReward;
  engine::Ref<engine::Transform> _iconCoinReward;  // where the coins start
  int32_t _coinReward = 0;
  engine::Ref<engine::Image> _imgAlbum;
  Data::Sound _soundAlbumComplete;
  bool _isClaimCoin = false;  // a payout is under way
  engine::Ref<ButtonBase> btnClaim;
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<engine::SceneObject> objReward;  // the coin row, hidden for an album without coins

  static void Fields(engine::FieldTable<PopupCardReward>& t);

  // albumData: the completed album; nullptr shows the screen with nothing to hand out. What is left
  // of an earlier opening's payout is dropped first (its coins were stored when it opened).
  void Initialize(std::function<void()> actionClose, Data::CardAlbum* albumData);
  // Both refused while the payout is under way; otherwise close, then run the callback.
  void Claim();
  void Back();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  CoinPayout _payout;
};

}  // namespace Pellar_Tavlin::UI
