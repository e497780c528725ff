#include "ui/GameUIComponents.h"

#include "platform/tweens/Ease.h"
#include "ui/CoinDisplay.h"
#include "ui/CoinGeneration.h"
#include "ui/GamePlayUI.h"
#include "ui/GamePopup.h"
#include "ui/LuckySpin.h"
#include "ui/ObjMoveUI.h"
#include "ui/PopupInternet.h"
#include "ui/PopupLose.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupRate.h"
#include "ui/PopupShop.h"
#include "ui/PopupTutorial.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/PopupWin.h"
#include "ui/ProcessUI.h"

void RegisterGameUIComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::UI;
  using tweens::Ease;
  registry.Enum<Ease>({{"Linear", Ease::Linear},       {"InSine", Ease::InSine},     {"OutSine", Ease::OutSine},
                       {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad},     {"OutQuad", Ease::OutQuad},
                       {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},   {"OutCubic", Ease::OutCubic},
                       {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},   {"OutBack", Ease::OutBack},
                       {"InOutBack", Ease::InOutBack}, {"OutBounce", Ease::OutBounce}, {"OutElastic", Ease::OutElastic}});
  registry.Enum<EProcessType>({{"PROCESS_PERCENT", EProcessType::PROCESS_PERCENT},
                               {"PROCESS_COUNT", EProcessType::PROCESS_COUNT}});
  using Game_Base::Control::EMoveType;
  registry.Enum<EMoveType>({{"MOVE_UP", EMoveType::MOVE_UP},
                            {"MOVE_DOWN", EMoveType::MOVE_DOWN},
                            {"MOVE_LEFT", EMoveType::MOVE_LEFT},
                            {"MOVE_RIGHT", EMoveType::MOVE_RIGHT}});
  registry.Register<ButtonBase>("ButtonBase");
  registry.Register<PopupBase>("PopupBase");
  registry.Register<GamePopup>("GamePopup");
  registry.Register<PopupWin>("PopupWin");
  registry.Register<PopupLose>("PopupLose");
  registry.Register<PopupRate>("PopupRate");
  registry.Register<PopupUnlockSkin>("PopupUnlockSkin");
  registry.Register<PopupNewPinSkin>("PopupNewPinSkin");
  registry.Register<PopupRentPinSkin>("PopupRentPinSkin");
  registry.Register<PopupNewSkin>("PopupNewSkin");
  registry.Register<PopupDaughterNewSkin>("PopupDaughterNewSkin");
  registry.Register<PopupTutorial>("PopupTutorial");
  registry.Register<PopupShop>("PopupShop");
  registry.Register<PopupInternet>("PopupInternet");
  registry.Register<GamePlayUI>("GamePlayUI");
  registry.Register<ProcessUI>("ProcessUI");
  registry.Register<ButtonActive>("ButtonActive");
  registry.Register<Game_Base::Control::ObjMoveUI>("ObjMoveUI");
  registry.Register<Pellar_Tavlin::Other::CoinDisplay>("CoinDisplay");
  registry.Register<Pellar_Tavlin::Other::CoinGeneration>("CoinGeneration");
  registry.Register<Pellar_Tavlin::Control::LuckySpin>("LuckySpin");
  registry.Register<SpinItem>("SpinItem");
}
