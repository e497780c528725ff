/*
 * Takes a player name and country and stores them through GameData and DataController. OnCreate
 * sets the input rules and wires the buttons, Initialize prepares each opening, and Login saves,
 * closes and goes on to the ranking when _isShowRank is set. A completed Login and Back both end
 * by running actionLogin, so the opener hears of either exit.
 */
#include "ui/PopupLogin.h"

#include "data/DataController.h"
#include "data/GameData.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

void PopupLogin::Fields(engine::FieldTable<PopupLogin>& t) {
  t.Inherit<PopupBase>();
  t.Ref("ifName", &PopupLogin::ifName)
      .Ref("txtEnterName", &PopupLogin::txtEnterName)
      .Ref("txtError", &PopupLogin::txtError)
      .Ref("contrySelect", &PopupLogin::contrySelect)
      .Ref("btnLogin", &PopupLogin::btnLogin)
      .Ref("btnClose", &PopupLogin::btnClose)
      .Field("maxNameLength", &PopupLogin::maxNameLength);
}

void PopupLogin::OnCreate() {
  if (engine::InputField* field = ifName.get()) {
    field->contentType(engine::InputField::ContentType::Alphanumeric);
    field->characterLimit = maxNameLength;
  }
  if (ButtonBase* b = btnLogin.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupLogin::Login));
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupLogin::Back));
}

void PopupLogin::Initialize(std::function<void()> actionClose, bool isShowRank) {
  actionLogin = std::move(actionClose);
  if (CountrySelect* select = contrySelect.get()) select->Initialize();
  // An error note left from an earlier opening would otherwise still be visible.
  if (engine::SceneObject* note = txtError.get()) note->SetActive(false);
  _isShowRank = isShowRank;
}

void PopupLogin::Back() {
  Close();
  if (auto action = actionLogin) action();
}

// Prefers the input field and falls back to the label only when there is no field. With neither
// the name is empty, which Login rejects.
std::string PopupLogin::TypedName() const {
  if (const engine::InputField* field = ifName.get()) return field->text();
  return txtEnterName ? txtEnterName->text() : std::string();
}

void PopupLogin::Login() {
  if (const CountrySelect* select = contrySelect.get()) GameData::CountryCode(select->countryCodeSelect());
  Control::DataController::SaveCountryCode();
  const std::string name = TypedName();
  if (name.empty()) {
    if (engine::SceneObject* note = txtError.get()) note->SetActive(true);
    return;
  }
  // SaveUserName takes no name, so GameData must hold the new one before it is called.
  GameData::UserName(name);
  Control::DataController::SaveUserName();
  Close();
  if (auto action = actionLogin) action();
  // The ranking opens last, after this popup has closed and the opener's callback has run.
  if (_isShowRank) GamePopup::Instance()->ShowPopupRank(nullptr);
}

}  // namespace Pellar_Tavlin::UI
