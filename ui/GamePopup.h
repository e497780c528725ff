// GamePopup: the one place feature screens are opened from. Each screen is created from its template
// the first time it is asked for and reused afterwards; asking for a screen that is on screen changes
// nothing; screens stack on the popup stack ten sorting steps apart; the caller's callbacks reach the
// screen's Initialize. Get<T> finds an open screen by its class.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/Singleton.h"
#include "ui/PopupBase.h"
#include "widgets/UniPopup.h"

namespace Pellar_Tavlin::Data {
struct SkinPinData;
struct SkinData;
struct SkinDaughterData;
}
namespace Pellar_Tavlin::Other {
class CoinGeneration;
}

namespace Pellar_Tavlin::UI {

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
enum class EWinType;

class GamePopup : public Pattern::Singleton<GamePopup> {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;
  using Callback = std::function<void()>;
  using SkipRequest = std::function<void(std::function<void(bool)>, std::function<void()>)>;

  engine::Ref<engine::Transform> canvas;
  engine::Ref<Other::CoinGeneration> coinGeneration;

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
  TemplatePtr popupDebugPrefab;  // present in debug builds only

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
  engine::Ref<Skyloom::UniUI::UniPopupBase> popupDebugHandler;

  static void Fields(engine::FieldTable<GamePopup>& t);

  // The popup stack, made on first use.
  Skyloom::UniUI::UniPopup& Popup();
  Other::CoinGeneration* CoinGeneration() const;

  void ShowPopupWin(Callback actionClose, Callback actionNextLevel, Callback actionReplayLevel,
                    Callback actionBackToHome, EWinType type);
  void ShowPopupLose(Callback actionClose, Callback actionReplay, SkipRequest actionSkip, Callback actinNextLevel,
                     Callback actionBackToHome);
  void ShowPopupRate();
  void ShowPopupUnLockSkin(Data::SkinPinData* skinData, Callback actionClose);
  void ShowPopupNewPinSkin(Data::SkinPinData* skin);
  void ShowPopupRentPinSkin(Data::SkinPinData* skin, Callback actionClose);
  void ShowPopupNewSkin(Data::SkinData* skin, Callback actionClose);
  void ShowPopupNewDaughterSkin(Data::SkinDaughterData* skin, Callback actionClose);
  // Always a fresh copy in front; the earlier copy stays as it was. actionClose is not used.
  void ShowPopupTutorial(Callback actionClose);
  void ShowPopupShop(Callback actionBack, float scrollValue);
  void ShowPopupInternet(Callback actionClose);
  // The test popup, shown without an entrance; without its template (release content) nothing
  // happens.
  void ShowPopupDebug(Callback actionClose);

  // Closes the top popup (even one that already closed itself).
  void Hide();
  // Empties the stack, deactivating every popup on it without its close logic.
  void HideAll();

  // The first active popup of class T under this object, in hierarchy order; nullptr when none.
  template <class T>
  T* Get() const {
    for (PopupBase* p : GetComponentsInChildren<PopupBase>(false))
      if (T* t = dynamic_cast<T*>(p)) return t;
    return nullptr;
  }

 private:
  // The popup of a kind ready to be displayed: made from its template when the slot is empty,
  // nullptr when it is on screen already or cannot be made (a missing template is logged).
  template <class P>
  P* Prepare(engine::Ref<P>& slot, const TemplatePtr& prefab, const char* field, bool optional = false);
  engine::SceneObject* Parent();

  std::unique_ptr<Skyloom::UniUI::UniPopup> _uniPopup;
};

}  // namespace Pellar_Tavlin::UI
