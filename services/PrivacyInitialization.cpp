/*
 * Holds the game still until the player agrees to the privacy policy. The public methods decide
 * whether the dialog is needed, and the free functions above them run it: Show stops time and
 * opens it, OnContinue stores consent and restarts time, OnPrivacy opens it again. The dialog in
 * use is kept in one shared holder, which Dialog and AcceptButton also read.
 */
#include "services/PrivacyInitialization.h"

#include "data/GameData.h"
#include "platform/clients/Browser.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/ModalDialog.h"
#include "services/MobileDialogs.h"
#include "services/NativePopup.h"
#include "services/ServiceSettings.h"

namespace Pellar_Tavlin::Control {
namespace {

struct Open {
  engine::Ref<Bramble::MobileDialogNeutral> dialog;
};

// Declared ahead because Show and OnPrivacy call each other.
void Show(const std::string& header, const std::string& content);

void OnContinue() {
  // Undoes the time scale of 0 set by Show; without it the game would stay frozen after consent.
  engine::Time::timeScale(1.0f);
  Data::GameData::USER_AGREE_PRIVACY_KEY(true);
}

void OnPrivacy(const std::string& header, const std::string& content) {
  // Consent is still missing: the dialog comes back while the policy page opens.
  Show(header, content);
  const std::string& url = ServiceSettings::Instance().privacyPolicyUrl;
  // With no policy address in the settings, the button just brings the dialog back.
  if (!url.empty()) clients::Browser::OpenURL(url);
}

void Show(const std::string& header, const std::string& content) {
  Open& open = clients::ClientInstance<Open>();
  // Set before the early return, so a repeated call also leaves time stopped.
  engine::Time::timeScale(0.0f);
  // A dialog already marked for destruction does not count as up, so a new one can open while the
  // old one is being removed.
  if (Bramble::MobileDialogNeutral* up = open.dialog.get(); up && !up->gameObject()->IsDestroyPending()) return;
  // The actions run without the component: the dialog may outlive the screen that opened it. There
  // is no way out but "Continue": no decline button, no dismissing by a touch outside.
  open.dialog = NativePopup::ShowNeutral(
      header, content, PrivacyInitialization::AcceptLabel, PrivacyInitialization::NeutralLabel, "",
      [] { OnContinue(); }, [header, content] { OnPrivacy(header, content); }, {}, false);
}

}  // namespace

void PrivacyInitialization::Fields(engine::FieldTable<PrivacyInitialization>& t) {
  t.Field("txtHeader", &PrivacyInitialization::txtHeader).Field("txtContent", &PrivacyInitialization::txtContent);
}

bool PrivacyInitialization::IsUserAgree() { return Data::GameData::USER_AGREE_PRIVACY_KEY(); }

void PrivacyInitialization::Init() {
  if (!IsUserAgree()) ShowPrivacy();
}

void PrivacyInitialization::ShowPrivacy() { Show(txtHeader, txtContent); }

void PrivacyInitialization::PrivacyPolicyValidate(bool status) {
  // A false status does nothing, whether or not consent is stored.
  if (status && !IsUserAgree()) ShowPrivacy();
}

engine::ModalDialog* PrivacyInitialization::Dialog() {
  Bramble::MobileDialogNeutral* d = clients::ClientInstance<Open>().dialog.get();
  // Same liveness test as in Show, so a dialog on its way out is reported as none.
  return d && !d->gameObject()->IsDestroyPending() ? d->Shown() : nullptr;
}

engine::Button* PrivacyInitialization::AcceptButton() {
  engine::ModalDialog* d = Dialog();
  if (!d) return nullptr;
  for (int i = 0; i < d->buttonCount(); ++i) {
    engine::SceneObject* o = d->ButtonObject(i);
    auto* label = o ? o->GetComponentInChildren<engine::Label>() : nullptr;
    // The button is found by its visible text, so a dialog whose label differs from AcceptLabel
    // yields null.
    if (label && label->text() == AcceptLabel) return o->GetComponent<engine::Button>();
  }
  return nullptr;
}

}  // namespace Pellar_Tavlin::Control
