/*
 * Runs the wardrobe screen around one piece of shared state, tapType, which decides the list,
 * preview and candidate vector that the other methods work on. A tab method sets tapType first,
 * then recomputes the price buttons, then fills or refreshes its board. The outfit board is shared
 * by mother and daughter and rebuilt for each category choice, while the pin board is built on the
 * first opening and afterwards only refreshed. Items report back through actionUpdated and
 * actionOnClick, which lead to the Update and Click handlers near the end. Purchases draw from
 * candidates gathered by the last UpdateButtonBuyCoin, so that call has to follow a change of
 * ownership or tab.
 */
#include "ui/PopupSkin.h"

#include <string>

#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Log.h"
#include "platform/l10n/Localize.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/CoinDisplay.h"
#include "ui/DataParam.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinItemShared.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::UI {

using Common::EClotherType;
using Control::PinSkinItem;
using Control::SkinDaughterItem;
using Control::SkinItem;
using Data::Config;
using Data::DataParam;
using Data::GameData;
using namespace Control::SkinItemShared;

namespace {

// A reference that holds no button is skipped, so callers can switch highlights without checking
// them first.
void Highlight(const engine::Ref<ButtonActive>& b, bool on) {
  if (ButtonActive* button = b.get()) button->UpdateView(on);
}

// For controls held as plain scene objects, which the screen shows and hides whole. The button
// component is looked up just to attach the handler; an object without one stays unwired.
void WireObject(const engine::Ref<engine::SceneObject>& o, const engine::Action<>& action) {
  if (engine::SceneObject* obj = o.get())
    if (auto* b = obj->GetComponent<ButtonBase>()) {
      b->onClick.AddListenerOnce(action);
    }
}

// Rows of three from the row template under the board: row r's views take records 3r, 3r+1, 3r+2,
// and a view past the last record is hidden. Returns the used views in record order.
template <class Item, class Record>
std::vector<Item*> BuildRows(engine::RectTransform* board, const std::shared_ptr<const engine::Template>& row,
                             const std::vector<Record*>& records, const char* what) {
  std::vector<Item*> used;
  // No records is a normal case and stays silent, whereas a missing row template below is logged
  // as an error.
  if (!board || records.empty()) return used;
  if (!row) {
    engine::Log::Error(std::string("PopupSkin: no row template for ") + what);
    return used;
  }
  const size_t n = records.size();
  // Makes a row for each started group of three. Seven records give rows 0, 1 and 2; in row 2 the
  // first view takes record 6 and the other two are hidden.
  for (size_t r = 0; r * 3 < n; ++r) {
    engine::SceneObject* obj = engine::Instantiate(row, board->gameObject());
    // Rows already filled stay on the board, and their views are still returned so that the caller
    // can attach callbacks to them.
    if (!obj) return used;
    std::vector<Item*> views = obj->GetComponentsInChildren<Item>(true);
    for (size_t i = 0; i < views.size(); ++i) {
      // The stride of three is fixed here and not taken from the row. With four views in a row,
      // the last view of row 0 and the first of row 1 would both take record 3.
      const size_t index = r * 3 + i;
      if (index >= n) {
        views[i]->gameObject()->SetActive(false);
        continue;
      }
      views[i]->gameObject()->SetActive(true);
      // Binds the record only. The callers set the callbacks next and then call UpdateDisplay, so
      // an item has both before it draws itself.
      views[i]->SkinData(records[index]);
      used.push_back(views[i]);
    }
  }
  return used;
}

}  // namespace

void PopupSkin::Fields(engine::FieldTable<PopupSkin>& t) {
  t.Inherit<PopupBase>();
  // The strings are the keys of the field table, so their spelling, odd ones included, is part of
  // the contract with whatever fills it. A third argument repeats the member's initial value in
  // the header; change the two together.
  t.Ref("playerSkin", &PopupSkin::playerSkin)
      .Ref("playerDaughterSkin", &PopupSkin::playerDaughterSkin)
      .Ref("pinSkin", &PopupSkin::pinSkin)
      .Ref("scrollRect", &PopupSkin::scrollRect)
      .Ref("contentSkinBoard", &PopupSkin::contentSkinBoard)
      .Ref("contentSkinPinBoard", &PopupSkin::contentSkinPinBoard)
      .Field("groupSkinItemPrefab", &PopupSkin::groupSkinItemPrefab)
      .Field("groupDaughterItemPrefab", &PopupSkin::groupDaughterItemPrefab)
      .Field("groupSkinPinItemPrefab", &PopupSkin::groupSkinPinItemPrefab)
      .Ref("btnSkinActive", &PopupSkin::btnSkinActive)
      .Ref("btnDaughterSkinActive", &PopupSkin::btnDaughterSkinActive)
      .Ref("btnPinActive", &PopupSkin::btnPinActive)
      .Ref("coinDisplay", &PopupSkin::coinDisplay)
      .Ref("coinActive", &PopupSkin::coinActive)
      .Ref("coinLock", &PopupSkin::coinLock)
      .Ref("btnCoin", &PopupSkin::btnCoin)
      .Ref("btnWatch", &PopupSkin::btnWatch)
      .Field("coinBuySkin", &PopupSkin::coinBuySkin, 10000)
      .Field("coinFree", &PopupSkin::coinFree, 1000)
      .Ref("txtCoin", &PopupSkin::txtCoin)
      .Ref("txtCoinDisbale", &PopupSkin::txtCoinDisbale)
      .Ref("btnFreeCoin", &PopupSkin::btnFreeCoin)
      .Ref("txtCoinFree", &PopupSkin::txtCoinFree)
      .Ref("btnSkinGroup", &PopupSkin::btnSkinGroup)
      .Ref("btnHatActive", &PopupSkin::btnHatActive)
      .Ref("btnShoesActive", &PopupSkin::btnShoesActive)
      .Ref("btnShirtActive", &PopupSkin::btnShirtActive)
      .Ref("btnChange", &PopupSkin::btnChange)
      .Ref("btnLock", &PopupSkin::btnLock)
      .Ref("txtUnlock", &PopupSkin::txtUnlock)
      .Field("inittialized", &PopupSkin::inittialized)
      .Field("tapType", &PopupSkin::tapType)
      .Field("playerChangeType", &PopupSkin::playerChangeType)
      .Field("canChangePlayer", &PopupSkin::canChangePlayer, true)
      .Ref("btnClose", &PopupSkin::btnClose)
      .Ref("btnTabSkin", &PopupSkin::btnTabSkin)
      .Ref("btnTabPin", &PopupSkin::btnTabPin)
      .Ref("btnHat", &PopupSkin::btnHat)
      .Ref("btnShirt", &PopupSkin::btnShirt)
      .Ref("btnShoes", &PopupSkin::btnShoes)
      .Ref("btnSwitch", &PopupSkin::btnSwitch);
}

void PopupSkin::OnCreate() {
  Wire(btnClose, engine::Action<>::Bind(this, &PopupSkin::Hide));
  Wire(btnTabSkin, engine::Action<>::Bind(this, &PopupSkin::ChosePlayerSkin));
  Wire(btnTabPin, engine::Action<>::Bind(this, &PopupSkin::OnTabPinSkin));
  Wire(btnSwitch, engine::Action<>::Bind(this, &PopupSkin::OnChangePlayer));
  engine::Ref<PopupSkin> self(this);
  // These numbers are the ones OnTapClotheSkin understands. There is no 2: passing it would clear
  // the highlights and leave the old list standing.
  const std::pair<engine::Ref<ButtonBase>*, int32_t> categories[] = {{&btnHat, 0}, {&btnShirt, 1}, {&btnShoes, 3}};
  for (const auto& [button, index] : categories)
    if (ButtonBase* b = button->get()) {
      // A plain local copy, because C++17 does not let a lambda capture a structured binding.
      const int32_t category = index;
      b->onClick.AddListener([self, category] {
        if (PopupSkin* p = self.get()) p->OnTapClotheSkin(category);
      });
    }
  WireObject(btnCoin, engine::Action<>::Bind(this, &PopupSkin::BuySkinCoin));
  WireObject(btnWatch, engine::Action<>::Bind(this, &PopupSkin::BuySkinWatch));
  WireObject(btnFreeCoin, engine::Action<>::Bind(this, &PopupSkin::BuyFreeCoin));
}

void PopupSkin::Initialize(std::function<void()> actionClose) {
  _actionClose = std::move(actionClose);
  // Also frees a switch whose animation was still running when the screen was last left.
  // OnChangeCompleted then ignores the late completion.
  canChangePlayer = true;
  // The guard covers work that must not be repeated on the kept screen, such as subscribing to the
  // coin counter. Anything that can change between openings belongs below it.
  if (!inittialized) {
    CreateSkinPinItem();
    if (Other::CoinDisplay* counter = coinDisplay.get()) {
      engine::Ref<PopupSkin> self(this);
      counter->ActionClose([self] {
        if (PopupSkin* p = self.get()) p->UpdateDisplay();
      });
    }
    SetText(txtCoin, std::to_string(coinBuySkin));
    SetText(txtCoinDisbale, std::to_string(coinBuySkin));
    // The same product that BuyFreeCoin pays: with coinFree 1000 and a multiplier of 2 the label
    // reads "+ 2000".
    SetText(txtCoinFree, "+ " + std::to_string(coinFree * DataParam::coinX2Value));
    inittialized = true;
  }
  // Runs with the tab left from the previous opening. The tab chosen below sets tapType and
  // recomputes the buttons for itself.
  UpdateDisplay();
  const bool outfitsOpen = Config::isShowSkin();
  if (outfitsOpen) {
    ChosePlayerSkin();
  } else {
    SetValueParam(txtUnlock, std::to_string(Config::LevelShowSkinCount()));
    OnTabPinSkin();
  }
  SetShown(btnSkinActive, outfitsOpen);
  SetShown(btnLock, !outfitsOpen);
}

void PopupSkin::Hide() {
  Close();
  // Calls a copy, so a callback that opens the screen again and thereby replaces _actionClose does
  // not destroy the function while it is running.
  if (auto action = _actionClose) action();
}

// ---- Tabs -------------------------------------------------------------------------------------

void PopupSkin::OnTabSkin() {
  // Has to come first: UpdateButtonBuyCoin and OnTapClotheSkin both read tapType to choose the
  // catalogue.
  tapType = TapType::Tap_SKIN;
  if (engine::ScrollRect* scroll = scrollRect.get()) scroll->content = contentSkinBoard;
  UpdateButtonBuyCoin();
  SetShown(playerSkin, true);
  SetShown(playerDaughterSkin, false);
  SetShown(pinSkin, false);
  SetShown(btnSkinGroup, true);
  Highlight(btnPinActive, false);
  // The tab starts on hats whichever category was open before. This call fills the board, so
  // listSkinItems holds the new views by the time they are refreshed.
  OnTapClotheSkin(0);
  RefreshSkinItems();
  SetShown(contentSkinBoard, true);
  SetShown(contentSkinPinBoard, false);
}

// Mirrors OnTabSkin on the same board, so building the daughter's items destroys the mother's
// views. Returning to the mother builds hers afresh.
void PopupSkin::OnTabDaughterSkin() {
  tapType = TapType::Tap_DAUGHTERS_SKIN;
  if (engine::ScrollRect* scroll = scrollRect.get()) scroll->content = contentSkinBoard;
  UpdateButtonBuyCoin();
  SetShown(playerDaughterSkin, true);
  SetShown(playerSkin, false);
  SetShown(pinSkin, false);
  SetShown(btnSkinGroup, true);
  Highlight(btnPinActive, false);
  OnTapClotheSkin(0);
  RefreshDaughterItems();
  SetShown(contentSkinBoard, true);
  SetShown(contentSkinPinBoard, false);
}

// Needs no building, because the pin items live on their own board and survive tab changes. It
// refreshes them, swaps the boards and points the scroll view at the pin board.
void PopupSkin::OnTabPinSkin() {
  tapType = TapType::Tap_PIN_SKIN;
  if (engine::ScrollRect* scroll = scrollRect.get()) scroll->content = contentSkinPinBoard;
  UpdateButtonBuyCoin();
  if (Data::PinSkin* preview = pinSkin.get()) preview->UpdateSkin();
  SetShown(playerSkin, false);
  SetShown(playerDaughterSkin, false);
  SetShown(btnSkinGroup, false);
  SetShown(pinSkin, true);
  Highlight(btnPinActive, true);
  Highlight(btnSkinActive, false);
  SetShown(btnFreeCoin, false);
  RefreshPinItems();
  SetShown(contentSkinBoard, false);
  SetShown(contentSkinPinBoard, true);
}

void PopupSkin::ChosePlayerSkin() {
  SetShown(btnWatch, false);
  SetShown(btnFreeCoin, true);
  Highlight(btnSkinActive, true);
  // One tab button serves both outfit tabs. playerChangeType remembers the person while the pin
  // tab is open, so coming back reopens the daughter if she was chosen last.
  if (playerChangeType == PlayerChangeType::PLAYER_CHANGE_DAUGHTER)
    OnTabDaughterSkin();
  else
    OnTabSkin();
}

void PopupSkin::OnTapClotheSkin(int32_t index) {
  Highlight(btnHatActive, false);
  Highlight(btnShirtActive, false);
  Highlight(btnShoesActive, false);
  // Pins have no categories, so on that tab the call ends once the three highlights are off.
  if (tapType == TapType::Tap_PIN_SKIN) return;
  const bool daughter = tapType == TapType::Tap_DAUGHTERS_SKIN;
  // The null record and empty name are the reset form of UpdateSkin; a shirt preview passes a name
  // instead.
  if (Data::PlayerSkinUI* preview = (daughter ? playerDaughterSkin : playerSkin).get())
    preview->UpdateSkin(nullptr, true, "");
  const engine::Ref<ButtonActive>* highlight = index == 0 ? &btnHatActive
                                               : index == 1 ? &btnShirtActive
                                               : index == 3 ? &btnShoesActive
                                                            : nullptr;
  // From here on index is 0, 1 or 3, which is why the last branch of each choice below can stand
  // for shoes without a test.
  if (!highlight) return;
  Highlight(*highlight, true);
  if (daughter) {
    auto& catalogue = Data::SkinDaughterResources::Instance();
    CreateDaughterSkinItem(index == 0   ? catalogue.ListSkinHatCurrent()
                           : index == 1 ? catalogue.ListSkinShirtCurrent()
                                        : catalogue.ListSkinShoesCurrent());
  } else {
    auto& catalogue = Data::SkinResources::Instance();
    CreateSkinItem(index == 0   ? catalogue.ListSkinHatCurrent()
                   : index == 1 ? catalogue.ListSkinShirtCurrent()
                                : catalogue.ListSkinShoesCurrent());
  }
}

// ---- Mother and daughter switch -----------------------------------------------------------------

void PopupSkin::OnChangePlayer() {
  if (!canChangePlayer) return;
  // Taken before the animation starts, so a second tap returns at the check above until
  // OnChangeCompleted gives the switch back.
  canChangePlayer = false;
  const bool toDaughter = playerChangeType == PlayerChangeType::PLAYER_CHANGE_MOTHER;
  // The choice changes at once, though the tab follows only on completion. If the screen is
  // reopened in between, Initialize already opens the new person's tab.
  playerChangeType = toDaughter ? PlayerChangeType::PLAYER_CHANGE_DAUGHTER : PlayerChangeType::PLAYER_CHANGE_MOTHER;
  skeleton::SkeletonGraphic* view = btnChange.get();
  skeleton::TrackEntry* entry = view && view->AnimationState()
                                    ? view->AnimationState()->SetAnimation(0, toDaughter ? "Daughter_Active" : "Mother_Active", false)
                                    : nullptr;
  // Without a real animation no completion would arrive, and canChangePlayer would stay false
  // until the next opening. The completion is therefore run by hand.
  if (!entry || entry->StandIn()) {
    engine::Log::Warning("PopupSkin: the switch has no animation to play; the tab changes at once");
    OnChangeCompleted(nullptr);
    return;
  }
  entry->Complete += engine::Action<skeleton::TrackEntry*>::Bind(this, &PopupSkin::OnChangeCompleted);
}

void PopupSkin::OnChangeCompleted(skeleton::TrackEntry*) {
  if (canChangePlayer) return;  // a later loop end of the same animation
  ChosePlayerSkin();
  // Released after the tab has been rebuilt, so the switch stays locked during the rebuild.
  canChangePlayer = true;
}

// ---- Lists --------------------------------------------------------------------------------------

void PopupSkin::ClearBoard(engine::RectTransform* board) {
  if (!board) return;
  engine::SceneObject* obj = board->gameObject();
  // Goes from the last child to the first because DestroyImmediate removes a child at once and
  // shifts those after it. Going up from 0 with three children, the second would move to index 0
  // and be skipped.
  for (int i = obj->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(obj->GetChild(i));
}

void PopupSkin::CreateSkinItem(const std::vector<Data::SkinData*>& records) {
  ClearBoard(contentSkinBoard.get());
  // The views behind these references were just destroyed with the board, so list and board are
  // emptied together.
  listSkinItems.clear();
  engine::Ref<PopupSkin> self(this);
  for (SkinItem* item : BuildRows<SkinItem>(contentSkinBoard.get(), groupSkinItemPrefab, records, "mother outfits")) {
    listSkinItems.emplace_back(item);
    // actionUpdated leads to a full refresh with new candidates and price buttons, while
    // actionOnClick only changes the preview. Both hold a reference to the screen and do nothing
    // once it is gone.
    item->actionUpdated = [self](SkinItem* i) {
      if (PopupSkin* p = self.get()) p->UpdateSkin(i);
    };
    item->actionOnClick = [self](SkinItem* i) {
      if (PopupSkin* p = self.get()) p->ClickSkin(i);
    };
    item->UpdateDisplay();
  }
}

// Same steps as CreateSkinItem with the daughter's template and list. Her items report as SkinItem
// pointers too, hence the parameter type of UpdateDaughterSkin and ClickDaughterSkin.
void PopupSkin::CreateDaughterSkinItem(const std::vector<Data::SkinDaughterData*>& records) {
  ClearBoard(contentSkinBoard.get());
  listDaughterSkinItems.clear();
  engine::Ref<PopupSkin> self(this);
  for (SkinDaughterItem* item :
       BuildRows<SkinDaughterItem>(contentSkinBoard.get(), groupDaughterItemPrefab, records, "daughter outfits")) {
    listDaughterSkinItems.emplace_back(item);
    item->actionUpdated = [self](SkinItem* i) {
      if (PopupSkin* p = self.get()) p->UpdateDaughterSkin(i);
    };
    item->actionOnClick = [self](SkinItem* i) {
      if (PopupSkin* p = self.get()) p->ClickDaughterSkin(i);
    };
    item->UpdateDisplay();
  }
}

void PopupSkin::CreateSkinPinItem() {
  ClearBoard(contentSkinPinBoard.get());
  listSkinPinItems.clear();
  engine::Ref<PopupSkin> self(this);
  // Takes the whole catalogue, as there are no categories. Ownership changes later show through
  // RefreshPinItems and need no rebuild.
  const std::vector<Data::SkinPinData*> records = Data::SkinPinResources::Instance().GetAllSkin();
  for (PinSkinItem* item : BuildRows<PinSkinItem>(contentSkinPinBoard.get(), groupSkinPinItemPrefab, records, "pin skins")) {
    listSkinPinItems.emplace_back(item);
    item->actionUpdated = [self](PinSkinItem* i) {
      if (PopupSkin* p = self.get()) p->UpdatePinSkin(i);
    };
    item->actionOnClick = [self](PinSkinItem* i) {
      if (PopupSkin* p = self.get()) p->ClickPinSkin(i);
    };
    item->UpdateDisplay();
  }
}

// Checks each reference, since the list can outlive its views: opening the daughter tab clears the
// shared board but leaves this list as it was.
void PopupSkin::RefreshSkinItems() {
  for (const auto& ref : listSkinItems)
    if (SkinItem* item = ref.get()) item->UpdateDisplay();
}
void PopupSkin::RefreshDaughterItems() {
  for (const auto& ref : listDaughterSkinItems)
    if (SkinDaughterItem* item = ref.get()) item->UpdateDisplay();
}
void PopupSkin::RefreshPinItems() {
  for (const auto& ref : listSkinPinItems)
    if (PinSkinItem* item = ref.get()) item->UpdateDisplay();
}

// ---- Refresh and purchases ----------------------------------------------------------------------

bool PopupSkin::IsCanBuy() {
  // Keeps unowned records that have no other way of being obtained. An unowned hat marked
  // isDailyReward, for example, is not a candidate and does not keep the buy button visible.
  auto keep = [](const auto* r) { return !r->isHas && !r->isDailyReward && !r->isGiftCode && !r->isWatchVideo; };
  // Besides answering, this fills the vector that BuySkinRandom draws from. Only the open tab's
  // vector is renewed; the other two keep their old contents until their tab is opened.
  switch (tapType) {
    case TapType::Tap_SKIN:
      skinsNotHas.clear();
      for (Data::SkinData* r : Data::SkinResources::Instance().GetAllSkin())
        if (keep(r)) skinsNotHas.push_back(r);
      return !skinsNotHas.empty();
    case TapType::Tap_DAUGHTERS_SKIN:
      skinsDaughterNotHas.clear();
      for (Data::SkinDaughterData* r : Data::SkinDaughterResources::Instance().GetAllSkin())
        if (keep(r)) skinsDaughterNotHas.push_back(r);
      return !skinsDaughterNotHas.empty();
    case TapType::Tap_PIN_SKIN:
      skinsPinNotHas.clear();
      for (Data::SkinPinData* r : Data::SkinPinResources::Instance().GetAllSkin())
        if (keep(r) && !r->isGiftBox) skinsPinNotHas.push_back(r);
      return !skinsPinNotHas.empty();
  }
  return false;
}

void PopupSkin::UpdateButtonBuyCoin() {
  // Having exactly the price is enough: with coinBuySkin 10000, a balance of 10000 shows
  // coinActive and 9999 shows coinLock.
  const bool affordable = GameData::CoinCurrent() >= coinBuySkin;
  SetShown(coinActive, affordable);
  SetShown(coinLock, !affordable);
  // Asked once and kept, since IsCanBuy rebuilds the candidates on each call. Whether there is
  // something to buy decides if the button shows at all; the balance above only picks its look.
  const bool canBuy = IsCanBuy();
  SetShown(btnCoin, canBuy);
  SetShown(btnWatch, canBuy && tapType == TapType::Tap_PIN_SKIN);
}

void PopupSkin::UpdateDisplay() {
  UpdateButtonBuyCoin();
  if (tapType == TapType::Tap_SKIN) RefreshSkinItems();
  if (tapType == TapType::Tap_DAUGHTERS_SKIN) RefreshDaughterItems();
  // The pin items stay alive behind the outfit tabs, so they are refreshed whichever tab is open.
  RefreshPinItems();
}

namespace {

// The draw: 0 inclusive to count - 1 exclusive (the last candidate only when it is alone).
template <class Record>
Record* Draw(const std::vector<Record*>& candidates) {
  // Null travels on to BuyListed, which then does nothing.
  if (candidates.empty()) return nullptr;
  const int32_t count = static_cast<int32_t>(candidates.size());
  const int32_t index = engine::Random::Range(0, count - 1);
  return candidates[static_cast<size_t>(index)];
}

// Finds the item by the address of its record, so items and candidates must come from the same
// catalogue objects. No coins are checked or taken here; that is left to the item's own BuyCoin or
// BuyWatchVideo.
template <class Item, class Record>
void BuyListed(const std::vector<engine::Ref<Item>>& items, const Record* record, bool isWatch) {
  if (!record) return;
  for (const auto& ref : items) {
    Item* item = ref.get();
    if (!item || item->SkinData() != record) continue;
    if (isWatch)
      item->BuyWatchVideo();
    else
      item->BuyCoin();
    return;
  }
}

}  // namespace

// Uses the candidates as UpdateButtonBuyCoin last left them and does not gather them again.
void PopupSkin::BuySkinRandom(bool isWatch) {
  switch (tapType) {
    case TapType::Tap_SKIN: BuyListed(listSkinItems, Draw(skinsNotHas), isWatch); break;
    case TapType::Tap_DAUGHTERS_SKIN: BuyListed(listDaughterSkinItems, Draw(skinsDaughterNotHas), isWatch); break;
    case TapType::Tap_PIN_SKIN: BuyListed(listSkinPinItems, Draw(skinsPinNotHas), isWatch); break;
  }
}

void PopupSkin::BuyFreeCoin() {
  engine::Ref<PopupSkin> self(this);
  // Worked out before the ad and captured by value, so the payout needs nothing from the screen
  // later.
  const int32_t amount = coinFree * DataParam::coinX2Value;
  Control::AdsManager::Instance()->ShowAdsRewared([self, amount](bool watched) {
    Control::MyAnalytic::LogEvent("bonus_money_outfit");
    if (!watched) return;
    // The reward is the screen's own amount; a watched ad pays even if the screen went meanwhile.
    GameData::CoinCurrent(GameData::CoinCurrent() + amount);
    // Saving follows the assignment because SaveCoinCurrent takes no amount and relies on the
    // balance just set.
    Control::DataController::SaveCoinCurrent();
    if (PopupSkin* p = self.get()) p->UpdateDisplay();
  });
}

// ---- Item reports -------------------------------------------------------------------------------

void PopupSkin::UpdateSkin(SkinItem*) {
  if (Data::PlayerSkinUI* preview = playerSkin.get()) preview->UpdateSkin(nullptr, true, "");
  UpdateButtonBuyCoin();
  RefreshSkinItems();
}

void PopupSkin::UpdateDaughterSkin(SkinItem*) {
  if (Data::PlayerSkinUI* preview = playerDaughterSkin.get()) preview->UpdateSkin(nullptr, true, "");
  UpdateButtonBuyCoin();
  RefreshDaughterItems();
}

// The pin counterpart of UpdateSkin. The candidates are gathered again here too, so a pin just
// obtained drops out of the next draw.
void PopupSkin::UpdatePinSkin(PinSkinItem*) {
  if (Data::PinSkin* preview = pinSkin.get()) preview->UpdateSkin();
  UpdateButtonBuyCoin();
  RefreshPinItems();
}

namespace {

// Shared by both previews. A shirt goes through UpdateSkin with its name, the same call that
// resets the preview, while hats and shoes go through MixSkin.
void Preview(Data::PlayerSkinUI* preview, const Data::SkinData* skin) {
  if (!preview || !skin) return;
  if (skin->clotherType == EClotherType::COLTHER_SHIRT)
    preview->UpdateSkin(nullptr, true, skin->skinName);
  else
    preview->MixSkin(skin->skinName);
}

}  // namespace

// Changes only the model on show. Price buttons and candidates are left alone; they follow when
// the item reports through actionUpdated. A null item skips the preview but still refreshes the
// list.
void PopupSkin::ClickSkin(SkinItem* item) {
  Preview(playerSkin.get(), item ? item->SkinData() : nullptr);
  RefreshSkinItems();
}

void PopupSkin::ClickDaughterSkin(SkinItem* item) {
  Preview(playerDaughterSkin.get(), item ? item->SkinData() : nullptr);
  RefreshDaughterItems();
}

void PopupSkin::ClickPinSkin(PinSkinItem* item) {
  // A pin is previewed by its icon alone, so View gets the picture and not the record.
  if (Data::PinSkin* preview = pinSkin.get())
    if (item && item->SkinData()) preview->View(item->SkinData()->IconUI());
  RefreshPinItems();
}

}  // namespace Pellar_Tavlin::UI
