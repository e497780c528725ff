/*
 * Fills the update notice from GameData each time it is opened and stores the player's opt-out
 * when it is left. Initialize clears the state of the last showing, Update copies the toggle into
 * isStatus, and Back acts on that copy. Nothing is saved before Back runs, so UpdateVersion alone
 * records no opt-out.
 */
#include "ui/PopupUpdate.h"

#include "data/DataController.h"
#include "data/GameData.h"
#include "platform/engine/system/NumberText.h"
#include "platform/l10n/Localize.h"
#include "services/AppRatingManager.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

namespace {

// The search resumes one past the inserted line break, so replaced text is not scanned again: a,
// backslash, n, b shrinks from four characters to three.
std::string WithLineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

// The version text read as a decimal number; 0 for anything else (an empty text, "1.2.3").
float ConvertVersion(const std::string& version) {
  float value = 0;
  return engine::TryParseFloat(version, value) ? value : 0.0f;
}

}  // namespace

void PopupUpdate::Fields(engine::FieldTable<PopupUpdate>& t) {
  t.Inherit<PopupBase>();
  t.Ref("btnBack", &PopupUpdate::btnBack)
      .Ref("btnUpdate", &PopupUpdate::btnUpdate)
      .Ref("txtDescription", &PopupUpdate::txtDescription)
      .Ref("txtVersion", &PopupUpdate::txtVersion)
      .Ref("tgCheck", &PopupUpdate::tgCheck);
}

void PopupUpdate::Initialize(std::function<void()> actionClose) {
  const auto back = engine::Action<>::Bind(this, &PopupUpdate::Back);
  const auto update = engine::Action<>::Bind(this, &PopupUpdate::UpdateVersion);
  if (ButtonBase* b = btnBack.get()) {
    b->onClick.AddListenerOnce(back);
  }
  if (ButtonBase* b = btnUpdate.get()) {
    b->onClick.AddListenerOnce(update);
  }
  if (engine::Label* l = txtDescription.get()) l->text(WithLineBreaks(GameData::DescritptionApp()));
  if (engine::Label* l = txtVersion.get()) {
    l10n::LocalizationParamsManager* params = l->GetComponent<l10n::LocalizationParamsManager>();
    // A label without the component gets one on the first showing; later showings find and reuse
    // it.
    if (!params) params = l->gameObject()->AddComponent<l10n::LocalizationParamsManager>();
    params->SetParameterValue("VALUE", GameData::VersionApp());
  }
  if (engine::Toggle* t = tgCheck.get()) t->isOn(false);
  isStatus = false;
  _actionClose = std::move(actionClose);
}

void PopupUpdate::Update() {
  if (const engine::Toggle* t = tgCheck.get()) isStatus = t->isOn();
}

void PopupUpdate::Back() {
  if (isStatus) {
    GameData::IsDontShowUpdate = true;
    GameData::VersionDontUpdate = ConvertVersion(GameData::VersionApp());
    Control::DataController::SaveStatusUpdate();
    Control::DataController::SaveVersionDontUpdate();
  }
  Close();
  // Calls a local copy, so the callable stays alive even if the callback opens the notice again
  // and Initialize replaces _actionClose.
  if (auto action = _actionClose) action();
}

void PopupUpdate::UpdateVersion() { Control::AppRatingManager::Instance()->OpenApp(); }

}  // namespace Pellar_Tavlin::UI
