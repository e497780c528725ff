/*
 * Forwards the game's popup calls along two routes. Alerts become Bramble dialog objects, built by
 * the Create function of the class with the matching number of buttons, and the caller gets the
 * pointer Create returns. Toasts and the dismiss call go straight to DialogBridge and yield no
 * object. Nothing is remembered between calls.
 */
#include "services/NativePopup.h"

#include "platform/clients/DialogBridge.h"
#include "services/MobileDialogs.h"

namespace Pellar_Tavlin::Control {

Bramble::MobileDialogInfo* NativePopup::ShowMessage(const std::string& title, const std::string& message,
                                                    const std::string& ok, std::function<void()> okAction,
                                                    bool touchOutSide) {
  // The callback arrives by value and is moved on, which avoids another copy of what it captures.
  // It may be empty, since a button's action runs only when set.
  return Bramble::MobileDialogInfo::Create(title, message, ok, std::move(okAction), touchOutSide);
}

Bramble::MobileDialogConfirm* NativePopup::ShowQuestion(const std::string& title, const std::string& message,
                                                        const std::string& yes, const std::string& no,
                                                        std::function<void()> yesAction,
                                                        std::function<void()> noAction, bool touchOutSide) {
  // Both callbacks share one type, as do the four texts, so a swapped pair still compiles and ties
  // the wrong action to a button.
  return Bramble::MobileDialogConfirm::Create(title, message, yes, no, std::move(yesAction), std::move(noAction),
                                              touchOutSide);
}

Bramble::MobileDialogNeutral* NativePopup::ShowNeutral(const std::string& title, const std::string& message,
                                                       const std::string& accept, const std::string& neutral,
                                                       const std::string& decline, std::function<void()> acceptAction,
                                                       std::function<void()> neutralAction,
                                                       std::function<void()> declineAction, bool touchOutSide) {
  return Bramble::MobileDialogNeutral::Create(title, message, accept, neutral, decline, std::move(acceptAction),
                                              std::move(neutralAction), std::move(declineAction), touchOutSide);
}

void NativePopup::ShowToast(const std::string& message, ToastStyle style) {
  // The bridge takes a plain int, so the enumerator's number is what crosses: 0 for Short, 1 for
  // Long.
  clients::DialogBridge::ShowToast(message, static_cast<int>(style));
}

// Names no dialog: which alert counts as current is left to the bridge.
void NativePopup::DismissCurrentAlert() { clients::DialogBridge::DismissCurrentAlert(); }

}  // namespace Pellar_Tavlin::Control
