// NativePopup: the game's calls for platform alert dialogs (one, two or three buttons) and toasts.
#pragma once

#include <functional>
#include <string>

namespace Bramble {
// Forward declarations are enough for returned pointers and keep the engine headers out of this
// one. Code that touches a dialog's members has to include services/MobileDialogs.h itself.
class MobileDialogInfo;
class MobileDialogConfirm;
class MobileDialogNeutral;
}  // namespace Bramble

namespace Pellar_Tavlin::Control {

class NativePopup {
 public:
  NativePopup() = delete;

  // The values are cast to int and handed to the bridge, so they must keep their numbers if the
  // list is reordered.
  enum class ToastStyle { Short = 0, Long = 1 };

  // The dialog's object is removed once a button is pressed or the dialog is dismissed, so the
  // returned pointer must not be used after that.
  static Bramble::MobileDialogInfo* ShowMessage(const std::string& title, const std::string& message,
                                                const std::string& ok, std::function<void()> okAction,
                                                bool touchOutSide);
  static Bramble::MobileDialogConfirm* ShowQuestion(const std::string& title, const std::string& message,
                                                    const std::string& yes, const std::string& no,
                                                    std::function<void()> yesAction, std::function<void()> noAction,
                                                    bool touchOutSide);
  static Bramble::MobileDialogNeutral* ShowNeutral(const std::string& title, const std::string& message,
                                                   const std::string& accept, const std::string& neutral,
                                                   const std::string& decline, std::function<void()> acceptAction,
                                                   std::function<void()> neutralAction,
                                                   std::function<void()> declineAction, bool touchOutSide);
  // Gives back neither an object nor a callback, so the caller cannot tell when the toast has
  // gone.
  static void ShowToast(const std::string& message, ToastStyle style);
  static void DismissCurrentAlert();
};

}  // namespace Pellar_Tavlin::Control
