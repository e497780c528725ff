/*
 * Shows native dialogs with one, two or three buttons, each backed by a scene object that holds
 * its texts and actions. A Create call makes the object, fills it and shows the dialog with a
 * report function from ReportTo. When the platform reports a button, that function finds the
 * object, the matching callback is called, and Answer removes the object and runs the action.
 */
#include "services/MobileDialogs.h"

#include "platform/clients/DialogBridge.h"
#include "platform/engine/ui/ModalDialog.h"

namespace Bramble {
namespace {

// The report of the platform, delivered to the dialog object if it is still there.
template <class D, class F>
clients::DialogBridge::Report ReportTo(D* dialog, F&& onButton) {
  // The report can come after the object was destroyed, for example by a scene change; the
  // reference then gives null and the report is dropped.
  engine::Ref<D> ref(dialog);
  return [ref, onButton = std::forward<F>(onButton)](int button) {
    D* d = ref.get();
    if (!d) return;
    // Dismissal removes the object without running an action. It is sorted out before onButton,
    // whose last branch takes every number not tested for and could mistake it for a button.
    if (button == clients::DialogBridge::Dismissed) {
      engine::Destroy(d->gameObject());
      return;
    }
    onButton(*d, button);
  };
}

}  // namespace

engine::ModalDialog* MobileDialogBase::Shown() const { return shown_.get(); }

engine::SceneObject* MobileDialogBase::Make(const char* className) { return engine::SceneObject::Create(className); }

void MobileDialogBase::Answer(const std::function<void()>& action) {
  // Removed first: an action that opens the next dialog finds this one on its way out.
  if (!gameObject()->IsDestroyPending()) engine::Destroy(gameObject());
  // Runs a copy, since action refers to a field of the dialog being removed. An empty action just
  // closes the dialog.
  if (std::function<void()> run = action) run();
}

MobileDialogInfo* MobileDialogInfo::Create(const std::string& title, const std::string& message, const std::string& ok,
                                           std::function<void()> okAction, bool touchOutSide) {
  // The component lives on a new scene object of its own, so destroying that object on an answer
  // removes nothing else.
  auto* d = Make("MobileDialogInfo")->AddComponent<MobileDialogInfo>();
  d->title = title;
  d->message = message;
  d->ok = ok;
  d->okAction = std::move(okAction);
  d->touchOutSide = touchOutSide;
  // Shown last, when the fields are filled, so a report finds its action in place. The button
  // number is ignored because there is only one button.
  d->shown_ = clients::DialogBridge::ShowDialogInfo(
      title, message, ok, touchOutSide, ReportTo(d, [](MobileDialogInfo& me, int) { me.OnOkCallback(""); }));
  return d;
}

// The text parameter is unused; the reports pass an empty string.
void MobileDialogInfo::OnOkCallback(const std::string&) { Answer(okAction); }

MobileDialogConfirm* MobileDialogConfirm::Create(const std::string& title, const std::string& message,
                                                 const std::string& yes, const std::string& no,
                                                 std::function<void()> yesAction, std::function<void()> noAction,
                                                 bool touchOutSide) {
  auto* d = Make("MobileDialogConfirm")->AddComponent<MobileDialogConfirm>();
  d->title = title;
  d->message = message;
  d->yes = yes;
  d->no = no;
  d->yesAction = std::move(yesAction);
  d->noAction = std::move(noAction);
  d->touchOutSide = touchOutSide;
  d->shown_ = clients::DialogBridge::ShowDialogConfirm(title, message, yes, no, touchOutSide,
                                                       ReportTo(d, [](MobileDialogConfirm& me, int button) {
                                                         // Button 0 is yes; any other number that is not the
                                                         // dismissal counts as no.
                                                         if (button == 0) me.OnYesCallback("");
                                                         else me.OnNoCallback("");
                                                       }));
  return d;
}

void MobileDialogConfirm::OnYesCallback(const std::string&) { Answer(yesAction); }
void MobileDialogConfirm::OnNoCallback(const std::string&) { Answer(noAction); }

MobileDialogNeutral* MobileDialogNeutral::Create(const std::string& title, const std::string& message,
                                                 const std::string& accept, const std::string& neutral,
                                                 const std::string& decline, std::function<void()> acceptAction,
                                                 std::function<void()> neutralAction,
                                                 std::function<void()> declineAction, bool touchOutSide) {
  // Same order as in the other dialogs: object, fields, then the native dialog, whose handle goes
  // to shown_ for Shown to return.
  auto* d = Make("MobileDialogNeutral")->AddComponent<MobileDialogNeutral>();
  d->title = title;
  d->message = message;
  d->accept = accept;
  d->neutral = neutral;
  d->decline = decline;
  d->acceptAction = std::move(acceptAction);
  d->neutralAction = std::move(neutralAction);
  d->declineAction = std::move(declineAction);
  d->touchOutSide = touchOutSide;
  d->shown_ = clients::DialogBridge::ShowDialogNeutral(title, message, accept, neutral, decline, touchOutSide,
                                                       ReportTo(d, [](MobileDialogNeutral& me, int button) {
                                                         // Buttons are numbered in the order the labels are
                                                         // passed: 0 accepts, 1 is neutral, and any other
                                                         // number declines, so a report of 2 runs
                                                         // declineAction.
                                                         if (button == 0) me.OnAcceptCallback("");
                                                         else if (button == 1) me.OnNeutralCallback("");
                                                         else me.OnDeclineCallback("");
                                                       }));
  return d;
}

void MobileDialogNeutral::OnAcceptCallback(const std::string&) { Answer(acceptAction); }
void MobileDialogNeutral::OnNeutralCallback(const std::string&) { Answer(neutralAction); }
void MobileDialogNeutral::OnDeclineCallback(const std::string&) { Answer(declineAction); }

}  // namespace Bramble
