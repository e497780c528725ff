// The platform's alert dialogs and toasts, shown here as the engine's in-game modal dialog and
// toast (both work while game time is stopped). The pressed button is reported back by its index;
// a dialog that may be dismissed by touching outside it reports -1 when it is.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ModalDialog;
}

namespace clients {

class DialogBridge {
 public:
  static constexpr int Dismissed = -1;
  using Report = std::function<void(int button)>;

  // Buttons in the order given; an empty label leaves its button out (its index is still kept).
  static engine::ModalDialog* ShowDialogInfo(const std::string& title, const std::string& message,
                                             const std::string& ok, bool touchOutSide, Report report);
  static engine::ModalDialog* ShowDialogConfirm(const std::string& title, const std::string& message,
                                                const std::string& yes, const std::string& no, bool touchOutSide,
                                                Report report);
  static engine::ModalDialog* ShowDialogNeutral(const std::string& title, const std::string& message,
                                                const std::string& accept, const std::string& neutral,
                                                const std::string& decline, bool touchOutSide, Report report);
  // style 0 is short (2 s), 1 long (3.5 s).
  static void ShowToast(const std::string& message, int style);
  // Closes the newest dialog on screen, reporting it dismissed.
  static void DismissCurrentAlert();

 private:
  static engine::ModalDialog* Show(const std::string& title, const std::string& message,
                                   const std::vector<std::string>& labels, bool touchOutSide, Report report);
};

}  // namespace clients
