/*
 * Runs three pop-ups about pin skins: a gift of a skin or coins claimed by watching an ad, the
 * announcement of a new skin, and the notice of a rented one. In the gift pop-up, Initialize
 * stores the skin's id, GetItPressed shows the ad, and OnAdClosed goes to ShowGift for a skin or
 * AddScore for coins. An empty id is what marks a coin gift. Both routes run the close callback
 * and close the pop-up, and the skin route then opens the announcement.
 */
#include "ui/PopupUnlockSkin.h"

#include <string>

#include "data/AudioManager.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "platform/l10n/Localize.h"
#include "platform/tweens/Tweens.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/SkinPinData.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::UI {

using Control::AudioManager;
using Data::GameData;

namespace {

void Rebind(const engine::Ref<ButtonBase>& b, const engine::Action<>& handler) {
  if (ButtonBase* button = b.get()) {
    button->onClick.AddListenerOnce(handler);
  }
}

// A null skin leaves the previous picture in place. The native size is applied after the sprite,
// because it is taken from the sprite now set.
void ShowIcon(const engine::Ref<engine::Image>& image, Data::SkinPinData* skin) {
  engine::Image* i = image.get();
  if (!i || !skin) return;
  i->sprite = skin->IconUI();
  i->SetNativeSize();
}

}  // namespace

void StartFlare(engine::SceneObject* flare) {
  if (!flare) return;
  // Half a turn per second without end. Incremental loops continue from where the last one
  // stopped, 180 then 360 degrees; restarting from 0 would make the flare jump by half a turn each
  // second.
  tweens::DORotate(flare->transform(), engine::Vector3(0, 0, 180), 1.0f)
      .SetEase(tweens::Ease::Linear)
      .SetLoops(-1, tweens::LoopType::Incremental);
}

// ---- PopupUnlockSkin ------------------------------------------------------------------------------

void PopupUnlockSkin::Fields(engine::FieldTable<PopupUnlockSkin>& t) {
  t.Inherit<PopupBase>();
  t.Ref("model", &PopupUnlockSkin::model)
      .Ref("title", &PopupUnlockSkin::title)
      .Ref("hero", &PopupUnlockSkin::hero)
      .Ref("flare", &PopupUnlockSkin::flare)
      .Ref("btnNoThank", &PopupUnlockSkin::btnNoThank)
      .Ref("btnGetIt", &PopupUnlockSkin::btnGetIt)
      .Ref("btnContinue", &PopupUnlockSkin::btnContinue)
      .Ref("coinGroup", &PopupUnlockSkin::coinGroup)
      .Ref("skinGroup", &PopupUnlockSkin::skinGroup)
      .Ref("txtCoin", &PopupUnlockSkin::txtCoin)
      .Field("coinGift", &PopupUnlockSkin::coinGift, 200)
      .Ref("iconCoinDisplay", &PopupUnlockSkin::iconCoinDisplay)
      .Ref("coinDisplay", &PopupUnlockSkin::coinDisplay);
}

// Looks the record up by id on each call instead of keeping a pointer. Null means coins are the
// gift.
Data::SkinPinData* PopupUnlockSkin::SkinGift() const {
  return _skinGiftId.empty() ? nullptr : Data::SkinPinResources::Instance().GetSkinByID(_skinGiftId);
}

void PopupUnlockSkin::ShowButtons(bool shown) {
  for (const auto* b : {&btnNoThank, &btnGetIt, &btnContinue})
    if (ButtonBase* button = b->get()) button->gameObject()->SetActive(shown);
}

void PopupUnlockSkin::Initialize(Data::SkinPinData* skin, std::function<void()> actionClose) {
  // The id stays empty for a null skin, and OnAdClosed later relies on that to pay coins.
  _skinGiftId = skin ? skin->id : std::string();
  _actionClose = std::move(actionClose);
  // GetItPressed hides the buttons, so each opening has to bring them back.
  ShowButtons(true);
  const auto back = engine::Action<>::Bind(this, &PopupUnlockSkin::Back);
  Rebind(btnNoThank, back);
  Rebind(btnContinue, back);
  Rebind(btnGetIt, engine::Action<>::Bind(this, &PopupUnlockSkin::GetItPressed));
  UpdateDisplay(skin);
  AudioManager::Instance()->PlayAudioUnlockSkin();
  OnBoxUnlock();
}

void PopupUnlockSkin::UpdateDisplay(Data::SkinPinData* skin) {
  // Exactly one of the two groups is shown. The coin counter goes with the coin group, where the
  // balance is what changes.
  if (engine::SceneObject* g = skinGroup.get()) g->SetActive(skin != nullptr);
  if (engine::SceneObject* g = coinGroup.get()) g->SetActive(skin == nullptr);
  if (engine::SceneObject* c = coinDisplay.get()) c->SetActive(skin == nullptr);
  if (skin) ShowIcon(hero, skin);
  else if (engine::Label* l = txtCoin.get()) l->text("+" + std::to_string(coinGift));
}

void PopupUnlockSkin::OnBoxUnlock() {
  if (ButtonBase* b = btnGetIt.get()) b->gameObject()->SetActive(true);
  // The refusing button is handed to a delay of 1.5 seconds, while the accepting one is made
  // active at once.
  if (ButtonBase* b = btnNoThank.get()) Util::ShowDelay(b->gameObject(), 1.5f, true);
  if (engine::SceneObject* t = title.get()) t->SetActive(true);
}

void PopupUnlockSkin::Back() {
  // The callback runs while the pop-up is still open, so what it does happens before Close.
  if (_actionClose) _actionClose();
  Close();
}

void PopupUnlockSkin::CloseGift() { Back(); }

void PopupUnlockSkin::GetItPressed() {
  Control::AdsManager* ads = Control::AdsManager::Instance();
  // With no ad ready the buttons stay as they are, and the player can try again or leave.
  if (!ads->IsLoaded()) return;
  // Hidden while the ad runs, so the player can neither ask for a second one nor leave halfway.
  // Each outcome must therefore show the buttons again or close the pop-up; otherwise no way out
  // is left.
  ShowButtons(false);
  engine::Ref<PopupUnlockSkin> self = this;
  ads->ShowAdsRewared(
      [self](bool watched) {
        if (PopupUnlockSkin* p = self.get()) p->OnAdClosed(watched);
      },
      [self] {
        if (PopupUnlockSkin* p = self.get()) p->ShowButtons(true);
      });
}

void PopupUnlockSkin::OnAdClosed(bool watched) {
  if (!watched) {
    ShowButtons(true);
    return;
  }
  // A lookup that finds no record is paid in coins, the same as a coin gift.
  if (Data::SkinPinData* skin = SkinGift()) ShowGift(skin);
  else AddScore(coinGift);
}

void PopupUnlockSkin::ShowGift(Data::SkinPinData* skin) {
  Control::MyAnalytic::LogEvent("gitbox_skin_unlock");
  // Copied so that the steps after Close depend on a local and not on the pop-up or the record
  // passed in.
  const std::string id = skin->id;
  Data::SkinPinResources::Instance().SetIsHasSkin(id);
  // The new skin becomes the current one straight away. It is marked as owned first, and the save
  // comes after the assignment it is meant to store.
  GameData::IDPinSkinCurrent(id);
  Control::DataController::SaveIDPinSkinCurrent();
  if (_actionClose) _actionClose();
  Close();
  // Opened after Close, so the announcement does not come up while this pop-up is still open. The
  // record is fetched again by id.
  GamePopup::Instance()->ShowPopupNewPinSkin(Data::SkinPinResources::Instance().GetSkinByID(id));
}

void PopupUnlockSkin::AddScore(int32_t score) {
  engine::Ref<PopupUnlockSkin> self = this;
  // Must run once per gift, because each run pays. A score of 200 with a multiplier of 2 adds 400
  // coins. The payment does not depend on the pop-up; only closing it does.
  auto landed = [self, score] {
    GameData::CoinCurrent(GameData::CoinCurrent() + score * Data::DataParam::coinX2Value);
    Control::DataController::SaveCoinCurrent();
    if (PopupUnlockSkin* p = self.get()) p->CloseGift();
  };
  Other::CoinGeneration* flight = GamePopup::Instance()->CoinGeneration();
  engine::Label* source = txtCoin.get();
  // The coins are paid when the flight reports back. Without a flight the payment is made
  // directly, so the gift is not lost and the pop-up still closes.
  if (flight) flight->GenerateCoin(nullptr, landed, source ? source->transform() : nullptr, iconCoinDisplay.get(), -1);
  else landed();
}

// ---- PopupNewPinSkin ------------------------------------------------------------------------------

void PopupNewPinSkin::Fields(engine::FieldTable<PopupNewPinSkin>& t) {
  t.Inherit<PopupBase>();
  t.Ref("model", &PopupNewPinSkin::model)
      .Ref("btnContinue", &PopupNewPinSkin::btnContinue)
      .Ref("flare", &PopupNewPinSkin::flare)
      .Ref("txtTitle", &PopupNewPinSkin::txtTitle);
}

// Takes no close callback, unlike the other two pop-ups: ShowGift has already run its own before
// this one opens.
void PopupNewPinSkin::Initialize(Data::SkinPinData* skin) {
  AudioManager::Instance()->PlayAudioNewSkin();
  Rebind(btnContinue, engine::Action<>::Bind(this, &PopupNewPinSkin::Back));
  UpdateDisplay(skin);
}

void PopupNewPinSkin::UpdateDisplay(Data::SkinPinData* skin) { ShowIcon(model, skin); }

// ---- PopupRentPinSkin -----------------------------------------------------------------------------

void PopupRentPinSkin::Fields(engine::FieldTable<PopupRentPinSkin>& t) {
  t.Inherit<PopupBase>();
  t.Ref("model", &PopupRentPinSkin::model)
      .Ref("btnContinue", &PopupRentPinSkin::btnContinue)
      .Ref("flare", &PopupRentPinSkin::flare)
      .Ref("txtTitle", &PopupRentPinSkin::txtTitle)
      .Ref("txtDescription", &PopupRentPinSkin::txtDescription);
}

void PopupRentPinSkin::Initialize(Data::SkinPinData* skin, std::function<void()> actionClose) {
  _actionClose = std::move(actionClose);
  AudioManager::Instance()->PlayAudioNewSkin();
  Rebind(btnContinue, engine::Action<>::Bind(this, &PopupRentPinSkin::Back));
  // Fills the VALUE placeholder of the localized description, so a TimeRentCount of 3 puts "3"
  // into the sentence. If the label, the skin or the component is missing, the text is left alone
  // and the pop-up still opens.
  if (engine::Label* d = txtDescription.get(); d && skin)
    if (auto* params = d->GetComponent<l10n::LocalizationParamsManager>())
      params->SetParameterValue("VALUE", std::to_string(skin->TimeRentCount()));
  UpdateDisplay(skin);
}

// Keeps the order of PopupUnlockSkin::Back, callback first and Close second.
void PopupRentPinSkin::Back() {
  if (_actionClose) _actionClose();
  Close();
}

void PopupRentPinSkin::UpdateDisplay(Data::SkinPinData* skin) { ShowIcon(model, skin); }

}  // namespace Pellar_Tavlin::UI
