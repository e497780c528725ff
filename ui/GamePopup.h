// GamePopup: the one place feature screens are opened from. Each screen is created from its template
// the first time it is asked for and reused afterwards; asking for a screen that is on screen changes
// nothing; screens stack on the popup stack ten sorting steps apart; the caller's callbacks reach the
// screen's Initialize. Get<T> finds an open screen by its class.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/Singleton.h"
#include "ui/PopupBase.h"
#include "widgets/UniPopup.h"

namespace Pellar_Tavlin::Data {
// Declared by name only, because the header does no more than pass pointers to these types. A
// source file that reads their members must include the full definitions.
struct SkinPinData;
struct SkinData;
struct SkinDaughterData;
struct DecorData;
struct CardData;
struct CardAlbum;
struct CardChestData;
struct AvatarData;
struct FrameData;
struct ThemeData;
struct TextData;
class DecorManager;
class DecorItem;
class StateWinStreak;
}  // namespace Pellar_Tavlin::Data
namespace Pellar_Tavlin::Other {
class CoinGeneration;
}

namespace Pellar_Tavlin::Common {
// Opaque declaration: the fixed int32_t size is enough to pass the enum by value in ShowPopupWin.
// It must match the underlying type in the full definition, and a caller that names an enumerator
// needs that definition.
enum class EWinType : int32_t;
}

namespace Pellar_Tavlin::Daily {
class PopupDailyReward;
}

namespace Pellar_Tavlin::UI {

using Common::EWinType;
// The screen classes stay incomplete here, so including this header does not pull in the screens.
// Code that calls a method on a handler, or instantiates Get<T>, has to include that screen's own
// header first.
class PopupWin;
class PopupLose;
class PopupRate;
class PopupUnlockSkin;
class PopupNewPinSkin;
class PopupRentPinSkin;
class PopupTutorial;
class PopupShop;
class PopupInternet;
class PopupNewSkin;
class PopupDaughterNewSkin;
class PopupWinBrain;
class PopupBrainMode;
class PopupBrainChooseLevel;
class PopupUnlockNewBrainLevel;
class PopupReachEndBrainLevel;
class PopupSetting;
class PopupWinStreak;
class PopupCollect;
class PopupLostStreak;
class PopupDailyMission;
class PopupEvent;
class PopupGiftCode;
class PopupSkinGiftCode;
class PopupDaughterSkinGiftCode;
class PopupLogin;
class PopupRank;
class PopupPigBank;
class PopupGitBox;
class PopupGit;
class PopupPuzzle;
class PopupDecor;
class PopupDecorShow;
class PopupFacebook;
class PopupSkin;
class PopupUpdate;
class PopupPet;
class PopupEggFound;
class PopupChosePet;
class PopupProfile;
class PopupRaceEvent;
class PopupRaceReward;
class PopupRaceInfo;
class PopupCardAlbum;
class PopupCardCollection;
class PopupChestOpen;
class PopupCardInfo;
class PopupChestInfo;
class PopupCardReward;
class PopupRoomSwitch;
class PopupLoginEvent;
class PopupNewFrame;
class PopupNewTheme;
class PopupNewAvatar;
class PopupNewText;
class PopupTask;
class PopupRoyalPass;
class PopupEggCollect;
class PopupRoyalPassEnd;
class PopupCardToken;
class PopupWinCardTutorial;
class PopupWinCard;
class PopupNewCard;
class PopupDebug;

// Prepare returns nullptr both for a screen that is already up and for one that could not be made,
// and the Show methods return void, so the caller is not told which happened. In either case the
// new callbacks have no screen to run from, so a flow that waits for actionClose to continue would
// wait on. A new kind of screen needs a forward declaration, a template field, a handler slot and
// a Show method.
class GamePopup : public Pattern::Singleton<GamePopup> {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;
  using Callback = std::function<void()>;
  using SkipRequest = std::function<void(std::function<void(bool)>, std::function<void()>)>;

  engine::Ref<engine::Transform> canvas;
  engine::Ref<Other::CoinGeneration> coinGeneration;

  // The templates are shared pointers to const, so making a screen cannot alter its template
  // through them, and a field keeps its template alive while it is set. They all have the same
  // type, so the compiler does not notice when one is paired with the wrong handler slot.
  TemplatePtr popupWinPrefab;
  TemplatePtr popupLosePrefab;
  TemplatePtr popupRatePrefab;
  TemplatePtr popupUnlockSkinPrefab;
  TemplatePtr popupNewPinSkinPrefab;
  TemplatePtr popupRentPinSkinPrefab;
  TemplatePtr popupTutorialPrefab;
  TemplatePtr popupShopPrefab;
  TemplatePtr popupInternetPrefab;
  TemplatePtr popupNewSkinPrefab;
  TemplatePtr popupDaughterNewSkinPrefab;
  TemplatePtr popupWinBrainPrefab;
  TemplatePtr popupBrainModePrefab;
  TemplatePtr popupBrainChooseLevelPrefab;
  TemplatePtr popupUnlockNewBrainLevelPrefab;
  TemplatePtr popupReachEndBrainLevelPrefab;
  TemplatePtr popupSettingPrefab;
  TemplatePtr popupWinStreakPrefab;
  TemplatePtr popupCollectPrefab;
  TemplatePtr popupLostStreakPrefab;
  TemplatePtr popupDailyMissionPrefab;
  TemplatePtr popupEventPrefab;
  TemplatePtr popupGiftCodePrefab;
  TemplatePtr popupSkinGiftCodePrefab;
  TemplatePtr popupDaughterSkinGiftCodePrefab;
  TemplatePtr popupLoginPrefab;
  TemplatePtr popupRankPrefab;
  TemplatePtr popupPigBankPrefab;
  TemplatePtr popupGitBoxPrefab;
  TemplatePtr popupGitPrefab;
  TemplatePtr popupPuzzlePrefab;
  TemplatePtr popupDecorPrefab;
  TemplatePtr popupDecorShowPrefab;
  TemplatePtr popupFacebookPrefab;
  TemplatePtr popupSkinPrefab;
  TemplatePtr popupDailyRewardPrefab;
  TemplatePtr popupUpdatePrefab;
  TemplatePtr popupPetPrefab;
  TemplatePtr popupEggFoundPrefab;
  TemplatePtr popupChosePetPrefab;
  TemplatePtr popupProfilePrefab;
  TemplatePtr popupRaceEventPrefab;
  TemplatePtr popupRaceRewardPrefab;
  TemplatePtr popupRaceInfoPrefab;
  TemplatePtr popupCardAlbumPrefab;
  TemplatePtr popupCardCollectionPrefab;
  TemplatePtr popupChestOpenPrefab;
  TemplatePtr popupCardInfoPrefab;
  TemplatePtr popupChestInfoPrefab;
  TemplatePtr popupCardRewardPrefab;
  TemplatePtr popupRoomSwitchPrefab;
  TemplatePtr popupLoginEventPrefab;
  TemplatePtr popupNewFramePrefab;
  TemplatePtr popupNewThemePrefab;
  TemplatePtr popupNewAvatarPrefab;
  TemplatePtr popupNewTextPrefab;
  TemplatePtr popupTaskPrefab;
  TemplatePtr popupRoyalPassPrefab;
  TemplatePtr popupEggCollectPrefab;
  TemplatePtr popupRoyalPassEndPrefab;
  TemplatePtr popupCardTokenPrefab;
  TemplatePtr popupWinCardTutorialPrefab;
  TemplatePtr popupWinCardPrefab;
  TemplatePtr popupNewCardPrefab;
  TemplatePtr popupDebugPrefab;  // present in debug builds only

  // A slot starts a screen's life empty, and Prepare decides by that whether to create or reuse.
  // State left on a reused screen from its last showing is therefore still there unless Initialize
  // resets it.
  engine::Ref<PopupWin> popupWinHandler;
  engine::Ref<PopupLose> popupLoseHandler;
  engine::Ref<PopupRate> popupRateHandler;
  engine::Ref<PopupUnlockSkin> popupUnlockSkinHandler;
  engine::Ref<PopupNewPinSkin> popupNewPinSkinHandler;
  engine::Ref<PopupRentPinSkin> popupRentPinSkinHandler;
  engine::Ref<PopupTutorial> popupTutorialHandler;
  engine::Ref<PopupShop> popupShopHandler;
  engine::Ref<PopupInternet> popupInternetHandler;
  engine::Ref<PopupNewSkin> popupNewSkinHandler;
  engine::Ref<PopupDaughterNewSkin> popupDaughterNewSkinHandler;
  engine::Ref<PopupWinBrain> popupWinBrainHandler;
  engine::Ref<PopupBrainMode> popupBrainModeHandler;
  engine::Ref<PopupBrainChooseLevel> popupBrainChooseLevelHandler;
  engine::Ref<PopupUnlockNewBrainLevel> popupUnlockNewBrainLevelHandler;
  engine::Ref<PopupReachEndBrainLevel> popupReachEndBrainLevelHandler;
  engine::Ref<PopupSetting> popupSettingHandler;
  engine::Ref<PopupWinStreak> popupWinStreakHandler;
  engine::Ref<PopupCollect> popupCollectHandler;
  engine::Ref<PopupLostStreak> popupLostStreakHandler;
  engine::Ref<PopupDailyMission> popupDailyMissionHandler;
  engine::Ref<PopupEvent> popupEventHandler;
  engine::Ref<PopupGiftCode> popupGiftCodeHandler;
  engine::Ref<PopupSkinGiftCode> popupSkinGiftCodeHandler;
  engine::Ref<PopupDaughterSkinGiftCode> popupDaughterSkinGiftCodeHandler;
  engine::Ref<PopupLogin> popupLoginHandler;
  engine::Ref<PopupRank> popupRankHandler;
  engine::Ref<PopupPigBank> popupPigBankHandler;
  engine::Ref<PopupGitBox> popupGitBoxHandler;
  engine::Ref<PopupGit> popupGitHandler;
  engine::Ref<PopupPuzzle> popupPuzzleHandler;
  engine::Ref<PopupDecor> popupDecorHandler;
  engine::Ref<PopupDecorShow> popupDecorShowHandler;
  engine::Ref<PopupFacebook> popupFacebookHandler;
  engine::Ref<PopupSkin> popupSkinHandler;
  // Qualified because this class is declared in Daily, unlike the other handler types, which are
  // in UI.
  engine::Ref<Daily::PopupDailyReward> popupDailyRewardHandler;
  engine::Ref<PopupUpdate> popupUpdateHandler;
  engine::Ref<PopupPet> popupPetHandler;
  engine::Ref<PopupEggFound> popupEggFoundHandler;
  engine::Ref<PopupChosePet> popupChosePetHandler;
  engine::Ref<PopupProfile> popupProfileHandler;
  engine::Ref<PopupRaceEvent> popupRaceEventHandler;
  engine::Ref<PopupRaceReward> popupRaceRewardHandler;
  engine::Ref<PopupRaceInfo> popupRaceInfoHandler;
  engine::Ref<PopupCardAlbum> popupCardAlbumHandler;
  engine::Ref<PopupCardCollection> popupCardCollectionHandler;
  engine::Ref<PopupChestOpen> popupChestOpenHandler;
  engine::Ref<PopupCardInfo> popupCardInfoHandler;
  engine::Ref<PopupChestInfo> popupChestInfoHandler;
  engine::Ref<PopupCardReward> popupCardRewardHandler;
  engine::Ref<PopupRoomSwitch> popupRoomSwitchHandler;
  engine::Ref<PopupLoginEvent> popupLoginEventHandler;
  engine::Ref<PopupNewFrame> popupNewFrameHandler;
  engine::Ref<PopupNewTheme> popupNewThemeHandler;
  engine::Ref<PopupNewAvatar> popupNewAvatarHandler;
  engine::Ref<PopupNewText> popupNewTextHandler;
  engine::Ref<PopupTask> popupTaskHandler;
  engine::Ref<PopupRoyalPass> popupRoyalPassHandler;
  engine::Ref<PopupEggCollect> popupEggCollectHandler;
  engine::Ref<PopupRoyalPassEnd> popupRoyalPassEndHandler;
  engine::Ref<PopupCardToken> popupCardTokenHandler;
  engine::Ref<PopupWinCardTutorial> popupWinCardTutorialHandler;
  engine::Ref<PopupWinCard> popupWinCardHandler;
  engine::Ref<PopupNewCard> popupNewCardHandler;
  engine::Ref<PopupDebug> popupDebugHandler;

  // Static, so it describes the class through the table and has no particular GamePopup to work
  // on.
  static void Fields(engine::FieldTable<GamePopup>& t);

  // The popup stack, made on first use.
  Skyloom::UniUI::UniPopup& Popup();
  // Being const, it cannot fill in a member on first use the way Popup() does. The returned raw
  // pointer carries no ownership.
  Other::CoinGeneration* CoinGeneration() const;

  // Four parameters share the type Callback, so swapped arguments still compile; keep the order
  // close, next, replay, home. The call returns without waiting for the player, so a callback must
  // not capture the caller's locals by reference.
  void ShowPopupWin(Callback actionClose, Callback actionNextLevel, Callback actionReplayLevel,
                    Callback actionBackToHome, EWinType type);
  // The order differs from ShowPopupWin: replay comes second and next level fourth. actionSkip is
  // a request that itself receives two callbacks, one taking a bool and one taking nothing, so its
  // outcome can arrive later instead of as a return value.
  void ShowPopupLose(Callback actionClose, Callback actionReplay, SkipRequest actionSkip, Callback actinNextLevel,
                     Callback actionBackToHome);
  // Takes no callback, so the caller cannot learn through this call when the screen closes.
  void ShowPopupRate();
  // skinData is a raw pointer, so the type neither passes ownership nor keeps the data alive; it
  // has to stay valid for as long as the screen uses it.
  void ShowPopupUnLockSkin(Data::SkinPinData* skinData, Callback actionClose);
  void ShowPopupNewPinSkin(Data::SkinPinData* skin);
  void ShowPopupRentPinSkin(Data::SkinPinData* skin, Callback actionClose);
  void ShowPopupNewSkin(Data::SkinData* skin, Callback actionClose);
  void ShowPopupNewDaughterSkin(Data::SkinDaughterData* skin, Callback actionClose);
  // Always a fresh copy in front; the earlier copy stays as it was. actionClose is not used.
  void ShowPopupTutorial(Callback actionClose);
  // If the shop was opened with scrollValue 0 and is still up, a second call with 1 leaves it
  // where it is and drops the second actionBack.
  void ShowPopupShop(Callback actionBack, float scrollValue);
  void ShowPopupInternet(Callback actionClose);
  // The test popup, opened locked behind its access code. Without its template, or in a build
  // without the debug tools, nothing happens.
  void ShowPopupDebug(Callback actionClose);

  // Uses the same callback order as ShowPopupWin, but without the EWinType at the end.
  void ShowPopupWinBrain(Callback actionClose, Callback actionNextLevel, Callback actionReplayLevel,
                         Callback actionBackToHome);
  void ShowPopupBrainMode(Callback actionClose, Callback actionToNormalMode);
  // actionPlayLevel carries no argument, so the level that was picked has to reach the caller by
  // some other route.
  void ShowPopupBrainChooseLevel(Callback actionClose, Callback actionPlayLevel);
  // Here the close callback comes second, the reverse of the neighbouring methods, and a swap
  // would compile.
  void ShowPopupUnlockNewBrainLevel(Callback actionGoNow, Callback actionClose);
  void ShowPopupReachEndBrainLevel(Callback actionGoNow, Callback actionGoHome);
  void ShowPopupSetting(Callback actionClose);
  void ShowPopupWinStreak(Callback actionClose);
  void ShowPopupCollect(Callback actionClose, Data::StateWinStreak* state);
  void ShowPopupLostStreak(Callback actionClose);
  void ShowPopupDailyMission(Callback actionClose);
  void ShowPopupEvent(Callback actionClose);
  void ShowPopupGiftCode(Data::SkinPinData* skin, Callback actionClose);
  void ShowPopupSkinGiftCode(Data::SkinData* skin, Callback actionClose);
  void ShowPopupDaughterSkinGiftCode(Data::SkinDaughterData* skin, Callback actionClose);
  void ShowPopupLogin(Callback actionClose, bool isShowRank);
  void ShowPopupRank(Callback actionClose);
  void ShowPopupPigBank(Callback actionClose);
  // The method is spelled Gix while the template and handler fields are spelled GitBox, so a
  // search needs both spellings.
  void ShowPopupGixBox();
  // While the screen is up with coin 20, a call with 50 changes nothing: it goes on showing 20,
  // and the 50 is not queued.
  void ShowPopupGit(int32_t coin);
  void ShowPopupPuzzle(Callback actionClose, Data::DecorData* decorData);
  void ShowPopupDecor(Data::DecorManager* decorManager, Callback actionClose);
  // The close callback must accept a bool, so a plain Callback does not convert to it.
  void ShowPopupDecorShow(std::function<void(bool)> actionClose);
  void ShowPopupFaceBook(Callback actionClose, Callback actionReceiveGift);
  void ShowPopupSkin(Callback actionClose);
  void ShowPopupDailyReward(Callback actionClose);
  void ShowPopupNewUpdate(Callback actionClose);
  void ShowPopupPet(Callback actionClose);
  void ShowPopupEggFound(Callback actionClose);
  // The close callback receives an int, unlike the usual Callback. idPet and levelPet have the
  // same type, so order matters: (callback, 3, 7) means idPet 3 and levelPet 7.
  void ShowPopupChosePet(std::function<void(int)> actionClose, int32_t idPet, int32_t levelPet);
  void ShowPopupProfile(Callback actionClose);
  void ShowPopupRaceEvent(Callback actionClose);
  void ShowPopupRaceReward(Callback actionClose, int32_t rank);
  void ShowPopupRaceInfo();
  void ShowPopupCardAlbum(Callback actionClose);
  void ShowPopupCardCollection(Callback actionClose);
  // chestStart points into the scene and is not owned through this pointer, so the object must not
  // be destroyed while the screen still uses it.
  void ShowPopupChestOpen(Callback actionClose, engine::Transform* chestStart, int32_t typeChestMove);
  void ShowPopupCardInfo();
  // The data is const, so it cannot be changed through this pointer; the other data pointers
  // passed to Show methods are not const.
  void ShowPopupChestInfo(const Data::CardChestData* chestdata);
  void ShowPopupCardReward(Callback actionClose, Data::CardAlbum* albumData);
  void ShowPopupRoomSwitch(Data::DecorItem* item, Callback actionClose);
  // The Xmas in this name does not appear in the fields, where the closest names are
  // popupLoginEventPrefab and popupLoginEventHandler.
  void ShowPopupLoginXmasEvent(Callback actionClose);
  void ShowPopupNewFrame(Data::FrameData* data);
  void ShowPopupNewTheme(Data::ThemeData* data);
  void ShowPopupNewAvatar(Data::AvatarData* data);
  void ShowPopupNewText(Data::TextData* data);
  void ShowPopupTask(Callback actionClose);
  void ShowPopupRoyalPass(Callback actionClose);
  // Both numbers are int32_t and can be swapped unnoticed: (2, 5, callback) means idEgg 2 and
  // numEgg 5.
  void ShowPopupEggCollect(int32_t idEgg, int32_t numEgg, Callback actionClose);
  void ShowPopupRoyalPassEnd(Callback actionClose);
  void ShowPopupCardToken(Callback actionClose);
  void ShowPopupWinCardTutorial(Callback actionClose);
  void ShowPopupWinCard(Callback actionClose);
  void ShowPopupNewCard(Data::CardData* data, Callback actionClose);

  // Closes the top popup (even one that already closed itself).
  void Hide();
  // Empties the stack, deactivating every popup on it without its close logic.
  void HideAll();

  // The first active popup of class T under this object, in hierarchy order; nullptr when none.
  template <class T>
  T* Get() const {
    // Passing false leaves inactive objects out, so a screen kept for reuse is not found while it
    // is deactivated. The cast also accepts subclasses, and Get<PopupBase> would return whichever
    // active popup comes first. Hierarchy order is not stacking order, so with two tutorial copies
    // active the result need not be the one in front.
    for (PopupBase* p : GetComponentsInChildren<PopupBase>(false))
      if (T* t = dynamic_cast<T*>(p)) return t;
    // Callers must handle this result: right after HideAll, for example, the popups that were on
    // the stack are inactive and the search skips them, even if their handler slots are still
    // filled.
    return nullptr;
  }

 private:
  // The popup of a kind ready to be displayed: made from its template when the slot is empty,
  // nullptr when it is on screen already or cannot be made (a missing template is logged).
  template <class P>
  P* Prepare(engine::Ref<P>& slot, const TemplatePtr& prefab, const char* field, bool optional = false);
  engine::SceneObject* Parent();

  // Empty until Popup() first creates the stack, so code should go through Popup() instead of
  // reading this directly. As the sole owner it destroys the stack together with this object, and
  // it makes GamePopup non-copyable. With screens ten sorting steps apart, the third one on the
  // stack sits twenty above the first, which leaves room between neighbours.
  std::unique_ptr<Skyloom::UniUI::UniPopup> _uniPopup;
};

}  // namespace Pellar_Tavlin::UI
