// The platform alert dialogs as scene objects: each open dialog is an object named after its class,
// holding the texts, the actions and whether touching outside dismisses it. The platform reports
// the pressed button to that object; the callback runs the button's action (when set) and removes
// the object. A dialog dismissed without a button is removed without running an action.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace engine {
class ModalDialog;
}

namespace Bramble {

// What every dialog keeps: its texts, its flag and the in-game dialog that shows it.
class MobileDialogBase : public engine::Behaviour {
 public:
  std::string title;
  std::string message;
  bool touchOutSide = false;
  // The dialog on screen while this one is open.
  engine::ModalDialog* Shown() const;

 protected:
  // Removes this dialog's object (at the end of the frame), then runs the action.
  void Answer(const std::function<void()>& action);
  static engine::SceneObject* Make(const char* className);
  engine::Ref<engine::ModalDialog> shown_;
};

class MobileDialogInfo : public MobileDialogBase {
 public:
  std::string ok;
  std::function<void()> okAction;

  static MobileDialogInfo* Create(const std::string& title, const std::string& message, const std::string& ok,
                                  std::function<void()> okAction, bool touchOutSide);
  void OnOkCallback(const std::string& unused);
};

class MobileDialogConfirm : public MobileDialogBase {
 public:
  std::string yes, no;
  std::function<void()> yesAction, noAction;

  static MobileDialogConfirm* Create(const std::string& title, const std::string& message, const std::string& yes,
                                     const std::string& no, std::function<void()> yesAction,
                                     std::function<void()> noAction, bool touchOutSide);
  void OnYesCallback(const std::string& unused);
  void OnNoCallback(const std::string& unused);
};

class MobileDialogNeutral : public MobileDialogBase {
 public:
  std::string accept, neutral, decline;
  std::function<void()> acceptAction, neutralAction, declineAction;

  static MobileDialogNeutral* Create(const std::string& title, const std::string& message, const std::string& accept,
                                     const std::string& neutral, const std::string& decline,
                                     std::function<void()> acceptAction, std::function<void()> neutralAction,
                                     std::function<void()> declineAction, bool touchOutSide);
  void OnAcceptCallback(const std::string& unused);
  void OnNeutralCallback(const std::string& unused);
  void OnDeclineCallback(const std::string& unused);
};

}  // namespace Bramble
