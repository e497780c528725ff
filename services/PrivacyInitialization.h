// PrivacyInitialization: the privacy-policy agreement of the loading screen. Until the player has
// agreed (the stored flag GameData.USER_AGREE_PRIVACY_KEY), each launch puts up a dialog that freezes
// game time and has a single way on: "Continue".
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace engine {
class Button;
class ModalDialog;
}

namespace Pellar_Tavlin::Control {

class PrivacyInitialization : public engine::Behaviour {
 public:
  static constexpr const char* AcceptLabel = "Continue";
  static constexpr const char* NeutralLabel = "Privacy";

  std::string txtHeader;
  std::string txtContent =
      "To use \"Nestwick 2\" you must agree to our Privacy Policy. We put a lot of love into this app and we hope "
      "you enjoy it!\nPlease press \"Continue\" to agree and start using our app.";

  static void Fields(engine::FieldTable<PrivacyInitialization>& t);

  static bool IsUserAgree();
  // Shows the dialog unless consent is stored.
  void Init();
  // Shows the dialog (one at a time: a dialog already up stays the only one) and stops game time.
  void ShowPrivacy();
  // With status true and no consent stored, shows the dialog again.
  void PrivacyPolicyValidate(bool status);

  // The consent dialog on screen, if any.
  static engine::ModalDialog* Dialog();
  // Its "Continue" button, or null when no dialog is up.
  static engine::Button* AcceptButton();
};

}  // namespace Pellar_Tavlin::Control
