/*
 * Gives the component registry the text names of the game's UI component types and of the enum
 * values used with them. It is one straight run of calls on the registry that is passed in, with
 * no state kept here and no branch taken. Two groups are handed to helper functions that receive
 * the same registry, and the rest are named one by one. Each entry ties a string to a C++ type or
 * enumerator, and the compiler cannot check that the two agree, so a wrong pairing still builds.
 */
#include "ui/GameUIComponents.h"

#include "brain/PopupBrainChooseLevel.h"
#include "brain/PopupBrainMode.h"
#include "brain/PopupReachEndBrainLevel.h"
#include "brain/PopupUnlockNewBrainLevel.h"
#include "home/CardComponents.h"
#include "home/DecorComponents.h"
#include "home/PopupDecor.h"
#include "home/PopupRoomSwitch.h"
#include "platform/tweens/Ease.h"
#include "ui/CoinDisplay.h"
#include "ui/CoinGeneration.h"
#include "ui/GamePlayUI.h"
#include "ui/GamePopup.h"
#include "ui/LuckySpin.h"
#include "ui/ObjMoveUI.h"
#include "ui/PopupCardInfo.h"
#include "ui/PopupCardReward.h"
#include "ui/PopupChestInfo.h"
#include "ui/PopupChosePet.h"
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
#include "ui/PopupSetting.h"
#include "ui/Language.h"
#include "ui/SettingItem.h"
#include "ui/PopupShop.h"
#include "ui/PinSkinItem.h"
#include "ui/PopupSkin.h"
#include "ui/SkinItem.h"
#include "ui/PopupSkinGiftCode.h"
#include "ui/PopupTutorial.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/PopupUpdate.h"
#include "ui/PopupWin.h"
#include "brain/PopupWinBrain.h"
#include "live/PopupWinStreak.h"
#include "ui/ProcessUI.h"

// The strings are plain literals: renaming a class or enumerator in C++ leaves its string as it
// was, and changing a string breaks the match with any text that still uses the old one. The
// using-directive inside the body lets the UI types be written without their namespace and ends
// with the function, so it does not affect the rest of this source file.
void RegisterGameUIComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::UI;
  // The helper gets the same registry, so its entries land beside the ones below. PopupDecor and
  // PopupRoomSwitch, whose headers also sit under home/, are named directly in this function.
  RegisterHomeDecorComponents(registry);
  using tweens::Ease;
  // ObjMoveUI has an ease field of this type, with InBack as its default. A curve that is missing
  // from this table has no name here, so adding one to the enum also means adding a pair to this
  // list.
  registry.Enum<Ease>({{"Linear", Ease::Linear},       {"InSine", Ease::InSine},     {"OutSine", Ease::OutSine},
                       {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad},     {"OutQuad", Ease::OutQuad},
                       {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},   {"OutCubic", Ease::OutCubic},
                       {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},   {"OutBack", Ease::OutBack},
                       {"InOutBack", Ease::InOutBack}, {"OutBounce", Ease::OutBounce}, {"OutElastic", Ease::OutElastic}});
  registry.Enum<EProcessType>({{"PROCESS_PERCENT", EProcessType::PROCESS_PERCENT},
                               {"PROCESS_COUNT", EProcessType::PROCESS_COUNT}});
  using Game_Base::Control::EMoveType;
  // These names choose the direction of ObjMoveUI's slide. With "MOVE_LEFT" and the default
  // distance of 500, an element resting at x = 100 heads for x = -400, while "MOVE_RIGHT" sends it
  // to x = 600.
  registry.Enum<EMoveType>({{"MOVE_UP", EMoveType::MOVE_UP},
                            {"MOVE_DOWN", EMoveType::MOVE_DOWN},
                            {"MOVE_LEFT", EMoveType::MOVE_LEFT},
                            {"MOVE_RIGHT", EMoveType::MOVE_RIGHT}});
  // Language and LanguageItem hold references to a ButtonBase and attach their handlers to its
  // onClick in Awake, so the language drop-down depends on this type as well as on its own three
  // below.
  registry.Register<ButtonBase>("ButtonBase");
  registry.Register<PopupBase>("PopupBase");
  registry.Register<GamePopup>("GamePopup");
  RegisterCardComponents(registry);
  registry.Register<PopupWin>("PopupWin");
  registry.Register<PopupLose>("PopupLose");
  registry.Register<PopupDebug>("PopupDebug");
  registry.Register<PopupRate>("PopupRate");
  registry.Register<PopupUnlockSkin>("PopupUnlockSkin");
  registry.Register<PopupNewPinSkin>("PopupNewPinSkin");
  registry.Register<PopupRentPinSkin>("PopupRentPinSkin");
  registry.Register<PopupNewSkin>("PopupNewSkin");
  registry.Register<PopupDaughterNewSkin>("PopupDaughterNewSkin");
  registry.Register<PopupTutorial>("PopupTutorial");
  registry.Register<PopupShop>("PopupShop");
  registry.Register<ChestItem>("ChestItem");
  registry.Register<ChestInfoButton>("ChestInfoButton");
  registry.Register<PopupInternet>("PopupInternet");
  registry.Register<PopupWinBrain>("PopupWinBrain");
  registry.Register<PopupBrainMode>("PopupBrainMode");
  registry.Register<PopupBrainChooseLevel>("PopupBrainChooseLevel");
  registry.Register<PopupUnlockNewBrainLevel>("PopupUnlockNewBrainLevel");
  registry.Register<PopupReachEndBrainLevel>("PopupReachEndBrainLevel");
  registry.Register<PopupSetting>("PopupSetting");
  registry.Register<SettingItem>("SettingItem");
  // The next three types work as a set: Language refers to one LanguageItem as its display and to
  // a LanguageResource, which in turn holds the list of LanguageItem entries. All three need a
  // name here, although Language.h is the one header included above for them.
  registry.Register<Language>("Language");
  registry.Register<LanguageItem>("LanguageItem");
  registry.Register<LanguageResource>("LanguageResource");
  registry.Register<PopupWinStreak>("PopupWinStreak");
  registry.Register<PopupLostStreak>("PopupLostStreak");
  registry.Register<PopupEvent>("PopupEvent");
  registry.Register<PopupGiftCode>("PopupGiftCode");
  registry.Register<PopupSkinGiftCode>("PopupSkinGiftCode");
  registry.Register<PopupDaughterSkinGiftCode>("PopupDaughterSkinGiftCode");
  registry.Register<PopupLogin>("PopupLogin");
  registry.Register<PopupRank>("PopupRank");
  registry.Register<PopupPigBank>("PopupPigBank");
  registry.Register<PopupGitBox>("PopupGitBox");
  registry.Register<PopupGit>("PopupGit");
  registry.Register<PopupPuzzle>("PopupPuzzle");
  registry.Register<PopupDecor>("PopupDecor");
  registry.Register<PopupDecorShow>("PopupDecorShow");
  registry.Register<PopupFacebook>("PopupFacebook");
  registry.Register<PopupSkin>("PopupSkin");
  // This type lives outside the UI namespace and must be written in full, yet its string carries
  // the short name alone. Short names therefore have to stay distinct across namespaces. Take care
  // with "SkinItem" and "SpinItem", which differ by one letter and belong to different types.
  registry.Register<Pellar_Tavlin::Control::SkinItem>("SkinItem");
  registry.Register<Pellar_Tavlin::Control::SkinDaughterItem>("SkinDaughterItem");
  registry.Register<Pellar_Tavlin::Control::PinSkinItem>("PinSkinItem");
  // Each string repeats its enumerator's spelling, including the mixed case of the Tap_ prefix and
  // the plural in Tap_DAUGHTERS_SKIN. Tidying the case or the plural on one side alone would part
  // the text from the code.
  registry.Enum<TapType>({{"Tap_SKIN", TapType::Tap_SKIN},
                          {"Tap_PIN_SKIN", TapType::Tap_PIN_SKIN},
                          {"Tap_DAUGHTERS_SKIN", TapType::Tap_DAUGHTERS_SKIN}});
  registry.Enum<PlayerChangeType>({{"PLAYER_CHANGE_MOTHER", PlayerChangeType::PLAYER_CHANGE_MOTHER},
                                   {"PLAYER_CHANGE_DAUGHTER", PlayerChangeType::PLAYER_CHANGE_DAUGHTER}});
  registry.Register<PopupUpdate>("PopupUpdate");
  registry.Register<PopupPet>("PopupPet");
  registry.Register<PopupEggFound>("PopupEggFound");
  registry.Register<PopupChosePet>("PopupChosePet");
  registry.Register<PopupProfile>("PopupProfile");
  registry.Register<PopupRaceEvent>("PopupRaceEvent");
  registry.Register<PopupRaceReward>("PopupRaceReward");
  registry.Register<PopupRaceInfo>("PopupRaceInfo");
  registry.Register<PopupCardInfo>("PopupCardInfo");
  registry.Register<PopupChestInfo>("PopupChestInfo");
  registry.Register<PopupCardReward>("PopupCardReward");
  registry.Register<PopupRoomSwitch>("PopupRoomSwitch");
  registry.Register<PopupNewFrame>("PopupNewFrame");
  registry.Register<PopupNewTheme>("PopupNewTheme");
  registry.Register<PopupNewAvatar>("PopupNewAvatar");
  registry.Register<PopupNewText>("PopupNewText");
  registry.Register<PopupEggCollect>("PopupEggCollect");
  registry.Register<GamePlayUI>("GamePlayUI");
  registry.Register<ProcessUI>("ProcessUI");
  registry.Register<ButtonActive>("ButtonActive");
  // Its Fields function exposes moveType and ease, the two enum-typed settings whose value names
  // are listed near the top of this function.
  registry.Register<Game_Base::Control::ObjMoveUI>("ObjMoveUI");
  registry.Register<Pellar_Tavlin::Other::CoinDisplay>("CoinDisplay");
  registry.Register<Pellar_Tavlin::Other::CoinGeneration>("CoinGeneration");
  // LuckySpin looks for SpinItem components among the children of its bar, so the pair is useful
  // only together: without segments the pointer still slides, but no multiplier is ever selected.
  registry.Register<Pellar_Tavlin::Control::LuckySpin>("LuckySpin");
  // SpinItem is declared at global scope, unlike LuckySpin, which is why it needs no qualifier.
  registry.Register<SpinItem>("SpinItem");
}
