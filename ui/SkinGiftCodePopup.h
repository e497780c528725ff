// SkinGiftCodePopup: what the three popups asking for one locked skin's code share. The input takes
// letters and digits only, upper-cased as typed, up to the limit each popup sets. Enter compares the
// typed text with the skin's code: the right code closes the popup and then runs actionClose, which
// the opener uses to unlock the skin (the popup itself stores nothing). The close button only closes:
// leaving without the code unlocks nothing. The group page button opens Config.LinkFB.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Label.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class SkinGiftCodePopup : public PopupBase {
 public:
  engine::Ref<engine::InputField> ifName;
  engine::Ref<engine::Label> txtEnterName;
  engine::Ref<engine::SceneObject> txtError;      // wrong code
  engine::Ref<engine::SceneObject> txtEnterCode;  // nothing typed
  std::function<void()> actionClose;
  int32_t maxChar = 12;
  std::string path;  // the group page as authored; the page opened is Config.LinkFB
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ButtonBase> btnEnter;     // wired to Enter
  engine::Ref<ButtonBase> btnFacebook;  // wired to OpenFB

  static void Fields(engine::FieldTable<SkinGiftCodePopup>& t);

  // Nothing without a skin. Hides both notes; empty input: txtEnterCode; a text other than the
  // skin's code (exact): txtError; the right code: closes, then runs actionClose (when set).
  void Enter();
  void OpenFB();
  void Manage();

 protected:
  // Shared part of Initialize: the callback, the skin's code (none: no skin; copied, so the popup
  // never reads the record again), notes hidden, the input limited to limit characters (0: none),
  // emptied and focused.
  void Prepare(const std::string* skinCode, int32_t limit, std::function<void()> onRightCode);
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ManageText(std::string);
  void Back() { Close(); }

  std::optional<std::string> _skinCode;
  static void SetShown(const engine::Ref<engine::SceneObject>& note, bool shown);
};

}  // namespace Pellar_Tavlin::UI
