// PopupLogin: the name-and-country form for the online ranking. The name takes letters and digits
// only, at most 14 characters. Confirming stores the chosen country even when the name is empty;
// an empty name shows the error note and keeps the form open.
#pragma once

#include <functional>

#include "live/CountrySelect.h"
#include "platform/engine/ui/InputField.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupLogin : public PopupBase {
 public:
  engine::Ref<engine::InputField> ifName;
  engine::Ref<engine::Label> txtEnterName;
  engine::Ref<engine::SceneObject> txtError;
  engine::Ref<CountrySelect> contrySelect;
  engine::Ref<ButtonBase> btnLogin;  // wired to Login
  engine::Ref<ButtonBase> btnClose;  // wired to Back
  int32_t maxNameLength = 14;
  bool _isShowRank = false;
  std::function<void()> actionLogin;

  static void Fields(engine::FieldTable<PopupLogin>& t);
  void Initialize(std::function<void()> actionClose, bool isShowRank);
  void Login();
  // Closes without logging in; the opener's callback still runs, so it can tell nothing changed.
  void Back();
  // The typed name.
  std::string TypedName() const;

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
