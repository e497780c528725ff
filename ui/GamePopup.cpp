#include "ui/GamePopup.h"

#include "ui/CoinGeneration.h"
#include "ui/PopupInternet.h"
#include "ui/PopupLose.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupRate.h"
#include "ui/PopupShop.h"
#include "ui/PopupTutorial.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/PopupWin.h"

namespace Pellar_Tavlin::UI {

void GamePopup::Fields(engine::FieldTable<GamePopup>& t) {
  t.Field("dontDestroy", &GamePopup::dontDestroy)
      .Ref("canvas", &GamePopup::canvas)
      .Ref("coinGeneration", &GamePopup::coinGeneration)
      .Field("popupWinPrefab", &GamePopup::popupWinPrefab)
      .Field("popupLosePrefab", &GamePopup::popupLosePrefab)
      .Field("popupRatePrefab", &GamePopup::popupRatePrefab)
      .Field("popupUnlockSkinPrefab", &GamePopup::popupUnlockSkinPrefab)
      .Field("popupNewPinSkinPrefab", &GamePopup::popupNewPinSkinPrefab)
      .Field("popupRentPinSkinPrefab", &GamePopup::popupRentPinSkinPrefab)
      .Field("popupTutorialPrefab", &GamePopup::popupTutorialPrefab)
      .Field("popupShopPrefab", &GamePopup::popupShopPrefab)
      .Field("popupInternetPrefab", &GamePopup::popupInternetPrefab)
      .Field("popupNewSkinPrefab", &GamePopup::popupNewSkinPrefab)
      .Field("popupDaughterNewSkinPrefab", &GamePopup::popupDaughterNewSkinPrefab)
      .Field("popupDebugPrefab", &GamePopup::popupDebugPrefab);
}

Skyloom::UniUI::UniPopup& GamePopup::Popup() {
  if (!_uniPopup) _uniPopup = std::make_unique<Skyloom::UniUI::UniPopup>();
  return *_uniPopup;
}

Other::CoinGeneration* GamePopup::CoinGeneration() const { return coinGeneration.get(); }

engine::SceneObject* GamePopup::Parent() {
  engine::Transform* c = canvas.get();
  return c ? c->gameObject() : gameObject();
}

template <class P>
P* GamePopup::Prepare(engine::Ref<P>& slot, const TemplatePtr& prefab, const char* field, bool optional) {
  if (P* live = slot.get()) return live->gameObject()->activeSelf() ? nullptr : live;
  if (!prefab) {
    if (optional) return nullptr;
    engine::Log::Error(std::string("GamePopup: no template in ") + field + " on " + gameObject()->name());
    return nullptr;
  }
  engine::SceneObject* obj = engine::Instantiate(prefab, Parent());
  P* made = obj ? obj->GetComponent<P>() : nullptr;
  if (!made) {
    engine::Log::Error(std::string("GamePopup: the template in ") + field + " has no " + engine::TypeNameOf<P>() +
                       " at its root");
    if (obj) engine::Destroy(obj);
    return nullptr;
  }
  // Popups wait hidden until shown, so every showing plays the entrance.
  obj->SetActive(false);
  slot = made;
  return made;
}

void GamePopup::ShowPopupWin(Callback actionClose, Callback actionNextLevel, Callback actionReplayLevel,
                             Callback actionBackToHome, EWinType type) {
  PopupWin* p = Prepare(popupWinHandler, popupWinPrefab, "popupWinPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose), std::move(actionNextLevel), std::move(actionReplayLevel),
                std::move(actionBackToHome), type);
}

void GamePopup::ShowPopupLose(Callback actionClose, Callback actionReplay, SkipRequest actionSkip,
                              Callback actinNextLevel, Callback actionBackToHome) {
  PopupLose* p = Prepare(popupLoseHandler, popupLosePrefab, "popupLosePrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose), std::move(actionReplay), std::move(actionSkip), std::move(actinNextLevel),
                std::move(actionBackToHome));
  Popup().Show(p);
}

void GamePopup::ShowPopupRate() {
  PopupRate* p = Prepare(popupRateHandler, popupRatePrefab, "popupRatePrefab");
  if (p) Popup().Show(p);
}

void GamePopup::ShowPopupUnLockSkin(Data::SkinPinData* skinData, Callback actionClose) {
  PopupUnlockSkin* p = Prepare(popupUnlockSkinHandler, popupUnlockSkinPrefab, "popupUnlockSkinPrefab");
  if (!p) return;
  p->Initialize(skinData, std::move(actionClose));
  Popup().Show(p);
}

void GamePopup::ShowPopupNewPinSkin(Data::SkinPinData* skin) {
  PopupNewPinSkin* p = Prepare(popupNewPinSkinHandler, popupNewPinSkinPrefab, "popupNewPinSkinPrefab");
  if (!p) return;
  p->Initialize(skin);
  Popup().Show(p);
}

void GamePopup::ShowPopupRentPinSkin(Data::SkinPinData* skin, Callback actionClose) {
  PopupRentPinSkin* p = Prepare(popupRentPinSkinHandler, popupRentPinSkinPrefab, "popupRentPinSkinPrefab");
  if (!p) return;
  p->Initialize(skin, std::move(actionClose));
  Popup().Show(p);
}

void GamePopup::ShowPopupNewSkin(Data::SkinData* skin, Callback actionClose) {
  PopupNewSkin* p = Prepare(popupNewSkinHandler, popupNewSkinPrefab, "popupNewSkinPrefab");
  if (!p) return;
  p->Initialize(skin, std::move(actionClose));
  Popup().Show(p);
}

void GamePopup::ShowPopupNewDaughterSkin(Data::SkinDaughterData* skin, Callback actionClose) {
  PopupDaughterNewSkin* p =
      Prepare(popupDaughterNewSkinHandler, popupDaughterNewSkinPrefab, "popupDaughterNewSkinPrefab");
  if (!p) return;
  p->Initialize(skin, std::move(actionClose));
  Popup().Show(p);
}

void GamePopup::ShowPopupTutorial(Callback) {
  engine::Ref<PopupTutorial> fresh;
  PopupTutorial* p = Prepare(fresh, popupTutorialPrefab, "popupTutorialPrefab");
  if (!p) return;
  popupTutorialHandler = p;
  Popup().Show(p);
}

void GamePopup::ShowPopupShop(Callback actionBack, float scrollValue) {
  PopupShop* p = Prepare(popupShopHandler, popupShopPrefab, "popupShopPrefab");
  if (!p) return;
  p->Initialize(std::move(actionBack), scrollValue);
  Popup().Show(p);
}

void GamePopup::ShowPopupInternet(Callback actionClose) {
  PopupInternet* p = Prepare(popupInternetHandler, popupInternetPrefab, "popupInternetPrefab");
  if (!p) return;
  p->_actionClose = std::move(actionClose);
  Popup().Show(p);
}

void GamePopup::ShowPopupDebug(Callback) {
  Skyloom::UniUI::UniPopupBase* p = Prepare(popupDebugHandler, popupDebugPrefab, "popupDebugPrefab", true);
  if (p) Popup().Show(p);
}

void GamePopup::Hide() { Popup().Hide(); }

void GamePopup::HideAll() { Popup().HideAll(); }

}  // namespace Pellar_Tavlin::UI
