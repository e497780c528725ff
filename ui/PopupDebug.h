// PopupDebug: the test popup of debug builds. It edits coins, the level, the event count, pet eggs and
// the unlock switches. It opens locked: only the access-code entry shows until the code typed there
// matches the access code of the settings; a wrong code shows txtNotiPass and opens nothing. Builds
// without the debug tools keep the type (so content loads) but never unlock it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/Toggle.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupDebug : public PopupBase {
 public:
  using Callback = std::function<void()>;

  engine::Ref<ButtonBase> btnBack;
  engine::Ref<ButtonBase> btnSave;
  engine::Ref<engine::InputField> ifEnterScore;
  engine::Ref<engine::InputField> ifEnterLevel;
  engine::Ref<engine::InputField> ifEnterEvent;
  engine::Ref<engine::InputField> ifEnterPass;
  engine::Ref<engine::InputField> ifEnterIdPet;
  engine::Ref<engine::InputField> ifEnterNumEgg;
  engine::Ref<engine::InputField> ifEnterNumEgg1Lv;
  engine::Ref<engine::Label> txtNotiPass;
  engine::Ref<engine::Toggle> toggle;  // unlock the coin skins
  engine::Ref<engine::Toggle> toggleUnlockAllPuzzle;
  engine::Ref<engine::Toggle> toggleIsTest;
  // The editors, shown once the access code is accepted, and the button that checks the code.
  engine::Ref<engine::SceneObject> panelEdit;
  engine::Ref<ButtonBase> btnEnterPass;
  int32_t score = 0;
  int32_t level = 1;
  int32_t count = 0;
  int32_t eggID = 1;
  int32_t eggValue = 0;
  int32_t egg1Lv = 1;
  Callback actionClose;

  static void Fields(engine::FieldTable<PopupDebug>& t);

  // Stores actionClose, wires the buttons once each, hides txtNotiPass and locks the editors.
  void Initialize(Callback actionClose);
  // Compares the typed code with the settings' code: a match opens the editors; anything else (and
  // an empty code in the settings, or a build without the debug tools) shows txtNotiPass. Answers
  // whether the editors are open.
  bool EnterPass();
  bool IsUnlocked() const { return _unlocked; }
  // Applies every entry that parses as an integer and the three switches, runs actionClose and closes.
  // Locked, it changes nothing.
  void SaveData();
  void Back();

  // Whether this build carries the debug tools.
  static bool Enabled();

 protected:
  // The numeric entries take integers only; the code entry masks what is typed.
  void OnCreate() override;

 private:
  bool _unlocked = false;
};

}  // namespace Pellar_Tavlin::UI
