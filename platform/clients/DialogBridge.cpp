#include "platform/clients/DialogBridge.h"

#include <memory>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ModalDialog.h"

namespace clients {
namespace {

struct OpenDialog {
  engine::Ref<engine::ModalDialog> dialog;
  std::shared_ptr<DialogBridge::Report> report;
};

struct Dialogs {
  std::vector<OpenDialog> open;  // oldest first
};

std::vector<OpenDialog>& Open() {
  auto& open = ClientInstance<Dialogs>().open;
  std::erase_if(open, [](const OpenDialog& d) { return !d.dialog || d.dialog->gameObject()->IsDestroyPending(); });
  return open;
}

// Runs the report once: a dialog answers one button, or its dismissal, never both.
void Answer(const std::shared_ptr<DialogBridge::Report>& report, int button) {
  if (!report || !*report) return;
  DialogBridge::Report once = std::move(*report);
  *report = nullptr;
  once(button);
}

}  // namespace

engine::ModalDialog* DialogBridge::Show(const std::string& title, const std::string& message,
                                        const std::vector<std::string>& labels, bool touchOutSide, Report report) {
  auto shared = std::make_shared<Report>(std::move(report));
  std::vector<engine::DialogButton> buttons;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i].empty()) continue;
    const int index = static_cast<int>(i);
    buttons.push_back({labels[i], [shared, index] { Answer(shared, index); }});
  }
  engine::ModalDialog* dialog = engine::ModalDialog::Show(title, message, std::move(buttons));
  if (touchOutSide) {
    if (engine::SceneObject* blocker = dialog->gameObject()->Find("Blocker")) {
      engine::Ref<engine::ModalDialog> ref(dialog);
      blocker->AddComponent<engine::Button>()->onClick.AddListener([ref, shared] {
        if (engine::ModalDialog* d = ref.get()) d->Close();
        Answer(shared, Dismissed);
      });
    }
  }
  Open().push_back({dialog, shared});
  return dialog;
}

engine::ModalDialog* DialogBridge::ShowDialogInfo(const std::string& title, const std::string& message,
                                                  const std::string& ok, bool touchOutSide, Report report) {
  return Show(title, message, {ok}, touchOutSide, std::move(report));
}

engine::ModalDialog* DialogBridge::ShowDialogConfirm(const std::string& title, const std::string& message,
                                                     const std::string& yes, const std::string& no, bool touchOutSide,
                                                     Report report) {
  // The answer that goes on sits on the right.
  return Show(title, message, {no, yes}, touchOutSide, [report = std::move(report)](int button) {
    if (report) report(button == 0 ? 1 : button == 1 ? 0 : button);
  });
}

engine::ModalDialog* DialogBridge::ShowDialogNeutral(const std::string& title, const std::string& message,
                                                     const std::string& accept, const std::string& neutral,
                                                     const std::string& decline, bool touchOutSide, Report report) {
  // Shown decline, neutral, accept from left to right; reported as accept 0, neutral 1, decline 2.
  return Show(title, message, {decline, neutral, accept}, touchOutSide, [report = std::move(report)](int button) {
    if (report) report(button >= 0 ? 2 - button : button);
  });
}

void DialogBridge::ShowToast(const std::string& message, int style) {
  engine::Toast::Show(message, style == 1 ? 3.5f : 2.0f);
}

void DialogBridge::DismissCurrentAlert() {
  auto& open = Open();
  if (open.empty()) return;
  OpenDialog top = open.back();
  open.pop_back();
  if (engine::ModalDialog* d = top.dialog.get()) d->Close();
  Answer(top.report, Dismissed);
}

}  // namespace clients
