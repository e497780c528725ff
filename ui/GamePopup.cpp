/*
 * Opens the game's popups, building them from their templates on first use. A typical Show method
 * asks Prepare for a hidden instance, hands it its data and callbacks, and passes it to the one
 * UniPopup stack that Hide and HideAll also work on. Prepare keeps the instance in a handler slot
 * for reuse and returns null when the popup is already open or cannot be built; the request then
 * ends there and its callbacks are dropped uncalled. Whether Initialize runs before or after Show
 * differs from popup to popup and is part of each popup's contract.
 */
#include "ui/GamePopup.h"

#include "brain/PopupBrainChooseLevel.h"
#include "brain/PopupBrainMode.h"
#include "brain/PopupReachEndBrainLevel.h"
#include "brain/PopupUnlockNewBrainLevel.h"
#include "home/PopupChestOpen.h"
#include "home/PopupCardAlbum.h"
#include "home/PopupCardCollection.h"
#include "home/PopupCardToken.h"
#include "home/PopupCollect.h"
#include "home/PopupWinCard.h"
#include "home/PopupDecor.h"
#include "home/PopupRoomSwitch.h"
#include "ui/CoinGeneration.h"
#include "ui/PopupCardInfo.h"
#include "ui/PopupCardReward.h"
#include "ui/PopupChestInfo.h"
#include "ui/PopupChosePet.h"
#include "live/PopupDailyMission.h"
#include "live/PopupDailyReward.h"
#include "live/PopupLoginEvent.h"
#include "ui/PopupDaughterSkinGiftCode.h"
#include "ui/PopupDecorShow.h"
#include "ui/PopupEggCollect.h"
#include "ui/PopupEggFound.h"
#include "ui/PopupEvent.h"
#include "ui/PopupFacebook.h"
#include "ui/PopupGiftCode.h"
#include "ui/PopupGit.h"
#include "ui/PopupGitBox.h"
#include "ui/PopupInternet.h"
#include "ui/PopupLogin.h"
#include "ui/PopupDebug.h"
#include "ui/PopupLose.h"
#include "live/PopupLostStreak.h"
#include "ui/PopupNewAvatar.h"
#include "ui/PopupNewFrame.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupNewText.h"
#include "ui/PopupNewTheme.h"
#include "ui/PopupPet.h"
#include "live/PopupPigBank.h"
#include "ui/PopupProfile.h"
#include "ui/PopupPuzzle.h"
#include "live/PopupRaceEvent.h"
#include "ui/PopupRaceInfo.h"
#include "ui/PopupRaceReward.h"
#include "live/PopupRank.h"
#include "ui/PopupRate.h"
#include "live/PopupRoyalPass.h"
#include "live/PopupRoyalPassEnd.h"
#include "ui/PopupSetting.h"
#include "ui/PopupShop.h"
#include "ui/PopupSkin.h"
#include "ui/PopupSkinGiftCode.h"
#include "live/PopupTask.h"
#include "ui/PopupTutorial.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/PopupUpdate.h"
#include "ui/PopupWin.h"
#include "brain/PopupWinBrain.h"
#include "live/PopupWinStreak.h"

namespace Pellar_Tavlin::UI {

// Binds the scene references and popup templates by name. The handler slots are left out because
// they are filled at run time by Prepare. A popup whose template is not bound here would be
// reported as missing when it is first asked for.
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
      .Field("popupWinBrainPrefab", &GamePopup::popupWinBrainPrefab)
      .Field("popupBrainModePrefab", &GamePopup::popupBrainModePrefab)
      .Field("popupBrainChooseLevelPrefab", &GamePopup::popupBrainChooseLevelPrefab)
      .Field("popupUnlockNewBrainLevelPrefab", &GamePopup::popupUnlockNewBrainLevelPrefab)
      .Field("popupReachEndBrainLevelPrefab", &GamePopup::popupReachEndBrainLevelPrefab)
      .Field("popupSettingPrefab", &GamePopup::popupSettingPrefab)
      .Field("popupWinStreakPrefab", &GamePopup::popupWinStreakPrefab)
      .Field("popupCollectPrefab", &GamePopup::popupCollectPrefab)
      .Field("popupLostStreakPrefab", &GamePopup::popupLostStreakPrefab)
      .Field("popupDailyMissionPrefab", &GamePopup::popupDailyMissionPrefab)
      .Field("popupEventPrefab", &GamePopup::popupEventPrefab)
      .Field("popupGiftCodePrefab", &GamePopup::popupGiftCodePrefab)
      .Field("popupSkinGiftCodePrefab", &GamePopup::popupSkinGiftCodePrefab)
      .Field("popupDaughterSkinGiftCodePrefab", &GamePopup::popupDaughterSkinGiftCodePrefab)
      .Field("popupLoginPrefab", &GamePopup::popupLoginPrefab)
      .Field("popupRankPrefab", &GamePopup::popupRankPrefab)
      .Field("popupPigBankPrefab", &GamePopup::popupPigBankPrefab)
      .Field("popupGitBoxPrefab", &GamePopup::popupGitBoxPrefab)
      .Field("popupGitPrefab", &GamePopup::popupGitPrefab)
      .Field("popupPuzzlePrefab", &GamePopup::popupPuzzlePrefab)
      .Field("popupDecorPrefab", &GamePopup::popupDecorPrefab)
      .Field("popupDecorShowPrefab", &GamePopup::popupDecorShowPrefab)
      .Field("popupFacebookPrefab", &GamePopup::popupFacebookPrefab)
      .Field("popupSkinPrefab", &GamePopup::popupSkinPrefab)
      .Field("popupDailyRewardPrefab", &GamePopup::popupDailyRewardPrefab)
      .Field("popupUpdatePrefab", &GamePopup::popupUpdatePrefab)
      .Field("popupPetPrefab", &GamePopup::popupPetPrefab)
      .Field("popupEggFoundPrefab", &GamePopup::popupEggFoundPrefab)
      .Field("popupChosePetPrefab", &GamePopup::popupChosePetPrefab)
      .Field("popupProfilePrefab", &GamePopup::popupProfilePrefab)
      .Field("popupRaceEventPrefab", &GamePopup::popupRaceEventPrefab)
      .Field("popupRaceRewardPrefab", &GamePopup::popupRaceRewardPrefab)
      .Field("popupRaceInfoPrefab", &GamePopup::popupRaceInfoPrefab)
      .Field("popupCardAlbumPrefab", &GamePopup::popupCardAlbumPrefab)
      .Field("popupCardCollectionPrefab", &GamePopup::popupCardCollectionPrefab)
      .Field("popupChestOpenPrefab", &GamePopup::popupChestOpenPrefab)
      .Field("popupCardInfoPrefab", &GamePopup::popupCardInfoPrefab)
      .Field("popupChestInfoPrefab", &GamePopup::popupChestInfoPrefab)
      .Field("popupCardRewardPrefab", &GamePopup::popupCardRewardPrefab)
      .Field("popupRoomSwitchPrefab", &GamePopup::popupRoomSwitchPrefab)
      .Field("popupLoginEventPrefab", &GamePopup::popupLoginEventPrefab)
      .Field("popupNewFramePrefab", &GamePopup::popupNewFramePrefab)
      .Field("popupNewThemePrefab", &GamePopup::popupNewThemePrefab)
      .Field("popupNewAvatarPrefab", &GamePopup::popupNewAvatarPrefab)
      .Field("popupNewTextPrefab", &GamePopup::popupNewTextPrefab)
      .Field("popupTaskPrefab", &GamePopup::popupTaskPrefab)
      .Field("popupRoyalPassPrefab", &GamePopup::popupRoyalPassPrefab)
      .Field("popupEggCollectPrefab", &GamePopup::popupEggCollectPrefab)
      .Field("popupRoyalPassEndPrefab", &GamePopup::popupRoyalPassEndPrefab)
      .Field("popupCardTokenPrefab", &GamePopup::popupCardTokenPrefab)
      .Field("popupWinCardTutorialPrefab", &GamePopup::popupWinCardTutorialPrefab)
      .Field("popupWinCardPrefab", &GamePopup::popupWinCardPrefab)
      .Field("popupNewCardPrefab", &GamePopup::popupNewCardPrefab)
      .Field("popupDebugPrefab", &GamePopup::popupDebugPrefab);
}

// Created on first use and then shared, so all showings and both Hide methods act on the same
// stack. A Hide before any popup was shown simply creates an empty one.
Skyloom::UniUI::UniPopup& GamePopup::Popup() {
  if (!_uniPopup) _uniPopup = std::make_unique<Skyloom::UniUI::UniPopup>();
  return *_uniPopup;
}

// Null when no coin flight is assigned or it has been destroyed, so callers test the result before
// starting a flight, as CoinPayout does.
Other::CoinGeneration* GamePopup::CoinGeneration() const { return coinGeneration.get(); }

// Popups are placed under the canvas so that they are drawn with it; without a canvas they go
// under this object itself.
engine::SceneObject* GamePopup::Parent() {
  engine::Transform* c = canvas.get();
  return c ? c->gameObject() : gameObject();
}

// Returns a popup that is inactive and ready to be filled, or null. The field argument only serves
// the log messages. An optional popup may lack a template without an error, but a template with
// the wrong root component is logged even then.
template <class P>
P* GamePopup::Prepare(engine::Ref<P>& slot, const TemplatePtr& prefab, const char* field, bool optional) {
  // An open popup gives null, so a double tap neither shows it twice nor replaces the callbacks of
  // the first showing. A hidden one is reused with whatever state it kept, which is why the Show
  // methods hand over their data anew each time.
  if (P* live = slot.get()) return live->gameObject()->activeSelf() ? nullptr : live;
  if (!prefab) {
    if (optional) return nullptr;
    engine::Log::Error(std::string("GamePopup: no template in ") + field + " on " + gameObject()->name());
    return nullptr;
  }
  engine::SceneObject* obj = engine::Instantiate(prefab, Parent());
  // The component is looked up on the template's root object, so a popup class placed on a child
  // counts as missing.
  P* made = obj ? obj->GetComponent<P>() : nullptr;
  if (!made) {
    engine::Log::Error(std::string("GamePopup: the template in ") + field + " has no " + engine::TypeNameOf<P>() +
                       " at its root");
    // Removes the half-usable object, which would otherwise stay under the canvas and pile up with
    // each further attempt.
    if (obj) engine::Destroy(obj);
    return nullptr;
  }
  // Popups wait hidden until shown, so every showing plays the entrance.
  obj->SetActive(false);
  // Filled only after success: a failed attempt leaves the slot empty and the next call tries
  // again. If the popup is destroyed later, the Ref reads as null and a new one is built.
  slot = made;
  return made;
}

void GamePopup::ShowPopupWin(Callback actionClose, Callback actionNextLevel, Callback actionReplayLevel,
                             Callback actionBackToHome, EWinType type) {
  PopupWin* p = Prepare(popupWinHandler, popupWinPrefab, "popupWinPrefab");
  if (!p) return;
  // Shown before it is initialized. Prepare hands the popup over inactive, so swapping the two
  // lines would make Initialize run on an inactive object, where steps that need an active one do
  // not work.
  Popup().Show(p);
  p->Initialize(std::move(actionClose), std::move(actionNextLevel), std::move(actionReplayLevel),
                std::move(actionBackToHome), type);
}

// Initialized before it is shown, so the buttons already have their callbacks and the content is
// set when the popup enters. actionSkip has a type of its own; the other four are plain callbacks
// that the compiler cannot tell apart, so their order matters.
void GamePopup::ShowPopupLose(Callback actionClose, Callback actionReplay, SkipRequest actionSkip,
                              Callback actinNextLevel, Callback actionBackToHome) {
  PopupLose* p = Prepare(popupLoseHandler, popupLosePrefab, "popupLosePrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose), std::move(actionReplay), std::move(actionSkip), std::move(actinNextLevel),
                std::move(actionBackToHome));
  Popup().Show(p);
}

// Takes neither data nor callbacks, so nothing tells the caller when this popup closes.
void GamePopup::ShowPopupRate() {
  PopupRate* p = Prepare(popupRateHandler, popupRatePrefab, "popupRatePrefab");
  if (p) Popup().Show(p);
}

// The skin is passed on as a plain pointer and ownership stays with the caller's side. The popup
// is filled while still hidden, so a reused one does not enter with the previous skin.
void GamePopup::ShowPopupUnLockSkin(Data::SkinPinData* skinData, Callback actionClose) {
  PopupUnlockSkin* p = Prepare(popupUnlockSkinHandler, popupUnlockSkinPrefab, "popupUnlockSkinPrefab");
  if (!p) return;
  p->Initialize(skinData, std::move(actionClose));
  Popup().Show(p);
}

// Has no close callback, unlike the rent variant below, so a caller cannot chain a step to its
// closing.
void GamePopup::ShowPopupNewPinSkin(Data::SkinPinData* skin) {
  PopupNewPinSkin* p = Prepare(popupNewPinSkinHandler, popupNewPinSkinPrefab, "popupNewPinSkinPrefab");
  if (!p) return;
  p->Initialize(skin);
  Popup().Show(p);
}

// Uses a slot and a template separate from those of the new pin skin popup, so one being open does
// not block the other.
void GamePopup::ShowPopupRentPinSkin(Data::SkinPinData* skin, Callback actionClose) {
  PopupRentPinSkin* p = Prepare(popupRentPinSkinHandler, popupRentPinSkinPrefab, "popupRentPinSkinPrefab");
  if (!p) return;
  p->Initialize(skin, std::move(actionClose));
  Popup().Show(p);
}

// For a skin of type SkinData; pin skins and daughter skins have their own methods, slots and
// templates. If this popup is still open from an earlier skin, the new request is dropped and its
// actionClose does not run.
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
  // The empty local slot makes Prepare skip its check for a live popup, so each call builds a new
  // tutorial even while an earlier one is still open.
  engine::Ref<PopupTutorial> fresh;
  PopupTutorial* p = Prepare(fresh, popupTutorialPrefab, "popupTutorialPrefab");
  if (!p) return;
  // The member only follows the newest tutorial. An earlier one is neither hidden nor destroyed
  // here.
  popupTutorialHandler = p;
  Popup().Show(p);
}

// The back action and scroll position are set before the shop enters, so it can appear at the
// right place. If the shop is already open, it keeps those of the first request.
void GamePopup::ShowPopupShop(Callback actionBack, float scrollValue) {
  PopupShop* p = Prepare(popupShopHandler, popupShopPrefab, "popupShopPrefab");
  if (!p) return;
  p->Initialize(std::move(actionBack), scrollValue);
  Popup().Show(p);
}

void GamePopup::ShowPopupInternet(Callback actionClose) {
  PopupInternet* p = Prepare(popupInternetHandler, popupInternetPrefab, "popupInternetPrefab");
  if (!p) return;
  // This popup takes its callback through a field instead of an Initialize method. The assignment
  // also clears the callback of an earlier showing when actionClose is empty.
  p->_actionClose = std::move(actionClose);
  Popup().Show(p);
}

void GamePopup::ShowPopupDebug(Callback actionClose) {
  // Tested before Prepare, so nothing is built while the debug popup is disabled.
  if (!PopupDebug::Enabled()) return;
  // The last argument marks the template as optional: a build without it stays silent instead of
  // logging an error.
  PopupDebug* p = Prepare(popupDebugHandler, popupDebugPrefab, "popupDebugPrefab", true);
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

// Same order as the normal win popup, shown first and then initialized, but with no win type. All
// four callbacks share one type, so a swapped pair would still compile.
void GamePopup::ShowPopupWinBrain(Callback actionClose, Callback actionNextLevel, Callback actionReplayLevel,
                                  Callback actionBackToHome) {
  PopupWinBrain* p = Prepare(popupWinBrainHandler, popupWinBrainPrefab, "popupWinBrainPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose), std::move(actionNextLevel), std::move(actionReplayLevel),
                std::move(actionBackToHome));
}

// The second callback is the way back to normal play; this method only passes it on and changes no
// game mode itself.
void GamePopup::ShowPopupBrainMode(Callback actionClose, Callback actionToNormalMode) {
  PopupBrainMode* p = Prepare(popupBrainModeHandler, popupBrainModePrefab, "popupBrainModePrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose), std::move(actionToNormalMode));
}

void GamePopup::ShowPopupBrainChooseLevel(Callback actionClose, Callback actionPlayLevel) {
  PopupBrainChooseLevel* p =
      Prepare(popupBrainChooseLevelHandler, popupBrainChooseLevelPrefab, "popupBrainChooseLevelPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose), std::move(actionPlayLevel));
}

// Here the go-now action comes first and the close action second, while most methods of this class
// put the close action first. Both have the same type, so a mix-up compiles without a warning.
void GamePopup::ShowPopupUnlockNewBrainLevel(Callback actionGoNow, Callback actionClose) {
  PopupUnlockNewBrainLevel* p =
      Prepare(popupUnlockNewBrainLevelHandler, popupUnlockNewBrainLevelPrefab, "popupUnlockNewBrainLevelPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionGoNow), std::move(actionClose));
}

// Takes the go-now and go-home actions in that order and offers no plain close callback.
void GamePopup::ShowPopupReachEndBrainLevel(Callback actionGoNow, Callback actionGoHome) {
  PopupReachEndBrainLevel* p =
      Prepare(popupReachEndBrainLevelHandler, popupReachEndBrainLevelPrefab, "popupReachEndBrainLevelPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionGoNow), std::move(actionGoHome));
}

void GamePopup::ShowPopupSetting(Callback actionClose) {
  PopupSetting* p = Prepare(popupSettingHandler, popupSettingPrefab, "popupSettingPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

// Filled before it is shown, whereas the collect popup below is shown first.
void GamePopup::ShowPopupWinStreak(Callback actionClose) {
  PopupWinStreak* p = Prepare(popupWinStreakHandler, popupWinStreakPrefab, "popupWinStreakPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

// The callback comes before the state here, while the skin popups take their data first; the
// differing types let the compiler catch a swap.
void GamePopup::ShowPopupCollect(Callback actionClose, Data::StateWinStreak* state) {
  PopupCollect* p = Prepare(popupCollectHandler, popupCollectPrefab, "popupCollectPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose), state);
}

void GamePopup::ShowPopupLostStreak(Callback actionClose) {
  PopupLostStreak* p = Prepare(popupLostStreakHandler, popupLostStreakPrefab, "popupLostStreakPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

void GamePopup::ShowPopupDailyMission(Callback actionClose) {
  PopupDailyMission* p = Prepare(popupDailyMissionHandler, popupDailyMissionPrefab, "popupDailyMissionPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

// Shown first, so Initialize works on an active popup. When Prepare gives null, neither call is
// made and the caller's actionClose is dropped.
void GamePopup::ShowPopupEvent(Callback actionClose) {
  PopupEvent* p = Prepare(popupEventHandler, popupEventPrefab, "popupEventPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose));
}

void GamePopup::ShowPopupGiftCode(Data::SkinPinData* skin, Callback actionClose) {
  PopupGiftCode* p = Prepare(popupGiftCodeHandler, popupGiftCodePrefab, "popupGiftCodePrefab");
  if (!p) return;
  Popup().Show(p);  // shown first: the input takes the focus only once active
  p->Initialize(skin, std::move(actionClose));
}

void GamePopup::ShowPopupSkinGiftCode(Data::SkinData* skin, Callback actionClose) {
  PopupSkinGiftCode* p = Prepare(popupSkinGiftCodeHandler, popupSkinGiftCodePrefab, "popupSkinGiftCodePrefab");
  if (!p) return;
  Popup().Show(p);  // shown first: the input takes the focus only once active
  p->Initialize(skin, std::move(actionClose));
}

void GamePopup::ShowPopupDaughterSkinGiftCode(Data::SkinDaughterData* skin, Callback actionClose) {
  PopupDaughterSkinGiftCode* p =
      Prepare(popupDaughterSkinGiftCodeHandler, popupDaughterSkinGiftCodePrefab, "popupDaughterSkinGiftCodePrefab");
  if (!p) return;
  Popup().Show(p);  // shown first: the input takes the focus only once active
  p->Initialize(skin, std::move(actionClose));
}

// isShowRank travels with the callback into Initialize; this method does not open the rank popup
// itself.
void GamePopup::ShowPopupLogin(Callback actionClose, bool isShowRank) {
  PopupLogin* p = Prepare(popupLoginHandler, popupLoginPrefab, "popupLoginPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose), isShowRank);
  Popup().Show(p);
}

void GamePopup::ShowPopupRank(Callback actionClose) {
  PopupRank* p = Prepare(popupRankHandler, popupRankPrefab, "popupRankPrefab");
  if (!p) return;
  Popup().Show(p);  // shown first: the fetch's waits run only on an active screen
  p->Initialize(std::move(actionClose));
}

void GamePopup::ShowPopupPigBank(Callback actionClose) {
  PopupPigBank* p = Prepare(popupPigBankHandler, popupPigBankPrefab, "popupPigBankPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose));
}

// Opens the box popup from popupGitBoxPrefab. ShowPopupGit uses another class, slot and template,
// so the two can be open together.
void GamePopup::ShowPopupGixBox() {
  PopupGitBox* p = Prepare(popupGitBoxHandler, popupGitBoxPrefab, "popupGitBoxPrefab");
  if (!p) return;
  p->Initialize();
  Popup().Show(p);
}

// The amount is only handed to the popup; no coins are credited or saved here.
void GamePopup::ShowPopupGit(int32_t coin) {
  PopupGit* p = Prepare(popupGitHandler, popupGitPrefab, "popupGitPrefab");
  if (!p) return;
  p->Initialize(coin);
  Popup().Show(p);
}

void GamePopup::ShowPopupPuzzle(Callback actionClose, Data::DecorData* decorData) {
  PopupPuzzle* p = Prepare(popupPuzzleHandler, popupPuzzlePrefab, "popupPuzzlePrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose), decorData);
  Popup().Show(p);
}

// The manager comes first and the callback second, the reverse of the puzzle popup above.
void GamePopup::ShowPopupDecor(Data::DecorManager* decorManager, Callback actionClose) {
  PopupDecor* p = Prepare(popupDecorHandler, popupDecorPrefab, "popupDecorPrefab");
  if (!p) return;
  p->Initialize(decorManager, std::move(actionClose));
  Popup().Show(p);
}

// The close callback takes a bool, so the caller learns more than the fact of closing. A request
// dropped by Prepare reports neither true nor false.
void GamePopup::ShowPopupDecorShow(std::function<void(bool)> actionClose) {
  PopupDecorShow* p = Prepare(popupDecorShowHandler, popupDecorShowPrefab, "popupDecorShowPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose));
}

// Closing and receiving the gift are separate callbacks of the same type; keep their order, as a
// swap would compile and give the gift action to the close path.
void GamePopup::ShowPopupFaceBook(Callback actionClose, Callback actionReceiveGift) {
  PopupFacebook* p = Prepare(popupFacebookHandler, popupFacebookPrefab, "popupFacebookPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose), std::move(actionReceiveGift));
  Popup().Show(p);
}

void GamePopup::ShowPopupSkin(Callback actionClose) {
  PopupSkin* p = Prepare(popupSkinHandler, popupSkinPrefab, "popupSkinPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

void GamePopup::ShowPopupDailyReward(Callback actionClose) {
  Daily::PopupDailyReward* p = Prepare(popupDailyRewardHandler, popupDailyRewardPrefab, "popupDailyRewardPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

// The method says NewUpdate but the class, slot and template are those of PopupUpdate; a template
// bound under another name would not be found.
void GamePopup::ShowPopupNewUpdate(Callback actionClose) {
  PopupUpdate* p = Prepare(popupUpdateHandler, popupUpdatePrefab, "popupUpdatePrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

void GamePopup::ShowPopupPet(Callback actionClose) {
  PopupPet* p = Prepare(popupPetHandler, popupPetPrefab, "popupPetPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

void GamePopup::ShowPopupEggFound(Callback actionClose) {
  PopupEggFound* p = Prepare(popupEggFoundHandler, popupEggFoundPrefab, "popupEggFoundPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

// The close callback receives an int from the popup. idPet and levelPet are both plain integers,
// so the id has to come first: swapped, pet 2 at level 5 would be taken for pet 5 at level 2.
void GamePopup::ShowPopupChosePet(std::function<void(int)> actionClose, int32_t idPet, int32_t levelPet) {
  PopupChosePet* p = Prepare(popupChosePetHandler, popupChosePetPrefab, "popupChosePetPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose), idPet, levelPet);
  Popup().Show(p);
}

void GamePopup::ShowPopupProfile(Callback actionClose) {
  PopupProfile* p = Prepare(popupProfileHandler, popupProfilePrefab, "popupProfilePrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

void GamePopup::ShowPopupRaceEvent(Callback actionClose) {
  PopupRaceEvent* p = Prepare(popupRaceEventHandler, popupRaceEventPrefab, "popupRaceEventPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

// The rank is passed on as given, without a range check, so the caller has to supply a value the
// popup can handle.
void GamePopup::ShowPopupRaceReward(Callback actionClose, int32_t rank) {
  PopupRaceReward* p = Prepare(popupRaceRewardHandler, popupRaceRewardPrefab, "popupRaceRewardPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose), rank);
  Popup().Show(p);
}

// Needs no data from the caller, so a prepared popup goes straight to the stack.
void GamePopup::ShowPopupRaceInfo() {
  PopupRaceInfo* p = Prepare(popupRaceInfoHandler, popupRaceInfoPrefab, "popupRaceInfoPrefab");
  if (p) Popup().Show(p);
}

void GamePopup::ShowPopupCardAlbum(Callback actionClose) {
  PopupCardAlbum* p = Prepare(popupCardAlbumHandler, popupCardAlbumPrefab, "popupCardAlbumPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose));
  Popup().Show(p);
}

// Shown before Initialize, unlike the album popup above, which is filled while still hidden.
void GamePopup::ShowPopupCardCollection(Callback actionClose) {
  PopupCardCollection* p = Prepare(popupCardCollectionHandler, popupCardCollectionPrefab, "popupCardCollectionPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose));
}

// chestStart and typeChestMove are handed over before the popup is shown, so they are known when
// its entrance begins.
void GamePopup::ShowPopupChestOpen(Callback actionClose, engine::Transform* chestStart, int32_t typeChestMove) {
  PopupChestOpen* p = Prepare(popupChestOpenHandler, popupChestOpenPrefab, "popupChestOpenPrefab");
  if (!p) return;
  p->Initialize(std::move(actionClose), chestStart, typeChestMove);
  Popup().Show(p);
}

void GamePopup::ShowPopupCardInfo() {
  PopupCardInfo* p = Prepare(popupCardInfoHandler, popupCardInfoPrefab, "popupCardInfoPrefab");
  if (p) Popup().Show(p);
}

// The chest data is const: this path only reads it. It is set before showing, so a reused popup
// does not enter with the previous chest.
void GamePopup::ShowPopupChestInfo(const Data::CardChestData* chestdata) {
  PopupChestInfo* p = Prepare(popupChestInfoHandler, popupChestInfoPrefab, "popupChestInfoPrefab");
  if (!p) return;
  p->Initialize(chestdata);
  Popup().Show(p);
}

void GamePopup::ShowPopupCardReward(Callback actionClose, Data::CardAlbum* albumData) {
  PopupCardReward* p = Prepare(popupCardRewardHandler, popupCardRewardPrefab, "popupCardRewardPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose), albumData);
}

// Shown first, then given the item. A request made while the popup is open is dropped, so the item
// on display is not replaced.
void GamePopup::ShowPopupRoomSwitch(Data::DecorItem* item, Callback actionClose) {
  PopupRoomSwitch* p = Prepare(popupRoomSwitchHandler, popupRoomSwitchPrefab, "popupRoomSwitchPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(item, std::move(actionClose));
}

// Opens the general login event popup; the method name differs from its class, slot and template.
void GamePopup::ShowPopupLoginXmasEvent(Callback actionClose) {
  PopupLoginEvent* p = Prepare(popupLoginEventHandler, popupLoginEventPrefab, "popupLoginEventPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose));
}

// This and the next three methods follow one pattern, with a slot of their own for each kind, so a
// new frame, theme, avatar and text can be open together. Two frames cannot: the second request is
// dropped while the first is open. None of the four has a close callback.
void GamePopup::ShowPopupNewFrame(Data::FrameData* data) {
  PopupNewFrame* p = Prepare(popupNewFrameHandler, popupNewFramePrefab, "popupNewFramePrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(data);
}

void GamePopup::ShowPopupNewTheme(Data::ThemeData* data) {
  PopupNewTheme* p = Prepare(popupNewThemeHandler, popupNewThemePrefab, "popupNewThemePrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(data);
}

void GamePopup::ShowPopupNewAvatar(Data::AvatarData* data) {
  PopupNewAvatar* p = Prepare(popupNewAvatarHandler, popupNewAvatarPrefab, "popupNewAvatarPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(data);
}

void GamePopup::ShowPopupNewText(Data::TextData* data) {
  PopupNewText* p = Prepare(popupNewTextHandler, popupNewTextPrefab, "popupNewTextPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(data);
}

void GamePopup::ShowPopupTask(Callback actionClose) {
  PopupTask* p = Prepare(popupTaskHandler, popupTaskPrefab, "popupTaskPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose));
}

// Shown first and then initialized, like the task popup. The end of the pass has a separate popup,
// slot and template, so it can be opened while this one is still up.
void GamePopup::ShowPopupRoyalPass(Callback actionClose) {
  PopupRoyalPass* p = Prepare(popupRoyalPassHandler, popupRoyalPassPrefab, "popupRoyalPassPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose));
}

// The egg's id comes before the number of eggs, and both are int32_t, so the compiler does not
// notice a swap. The popup for a found egg is a different one and takes no egg data.
void GamePopup::ShowPopupEggCollect(int32_t idEgg, int32_t numEgg, Callback actionClose) {
  PopupEggCollect* p = Prepare(popupEggCollectHandler, popupEggCollectPrefab, "popupEggCollectPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(idEgg, numEgg, std::move(actionClose));
}

void GamePopup::ShowPopupRoyalPassEnd(Callback actionClose) {
  PopupRoyalPassEnd* p = Prepare(popupRoyalPassEndHandler, popupRoyalPassEndPrefab, "popupRoyalPassEndPrefab");
  if (!p) return;
  Popup().Show(p);
  // The callback goes straight into a public field instead of through Initialize, and replaces the
  // one left from an earlier showing.
  p->actionClose = std::move(actionClose);
}

void GamePopup::ShowPopupCardToken(Callback actionClose) {
  PopupCardToken* p = Prepare(popupCardTokenHandler, popupCardTokenPrefab, "popupCardTokenPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose));
}

// Kept apart from the plain win card popup by its own slot and template, so using one neither
// reuses nor blocks the other.
void GamePopup::ShowPopupWinCardTutorial(Callback actionClose) {
  PopupWinCardTutorial* p =
      Prepare(popupWinCardTutorialHandler, popupWinCardTutorialPrefab, "popupWinCardTutorialPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose));
}

void GamePopup::ShowPopupWinCard(Callback actionClose) {
  PopupWinCard* p = Prepare(popupWinCardHandler, popupWinCardPrefab, "popupWinCardPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(std::move(actionClose));
}

// The card comes first and the callback second. While one card is on display a further request is
// dropped, so several cards have to be shown one after another, for instance from actionClose.
void GamePopup::ShowPopupNewCard(Data::CardData* data, Callback actionClose) {
  PopupNewCard* p = Prepare(popupNewCardHandler, popupNewCardPrefab, "popupNewCardPrefab");
  if (!p) return;
  Popup().Show(p);
  p->Initialize(data, std::move(actionClose));
}

// Takes no popup argument: the stack decides which one goes. The handler slot is not cleared, so a
// popup that is merely hidden is reused at its next showing.
void GamePopup::Hide() { Popup().Hide(); }

// Leaves the handler slots as they are, too. Prepare looks at each instance again at the next
// request, and builds a new one where the old one was destroyed.
void GamePopup::HideAll() { Popup().HideAll(); }

}  // namespace Pellar_Tavlin::UI
