/*
 * Runs one code entry from Prepare to Enter. Prepare keeps a copy of the expected code and the
 * success callback and resets the input; each edit passes through Manage, which puts the text in
 * upper case; Enter checks the text and either shows one of two notes or closes and calls back.
 * Prepare has to run with a code before Enter, since Enter does nothing while none is kept.
 */
#include "ui/SkinGiftCodePopup.h"

#include <cctype>

#include "data/Config.h"
#include "platform/clients/Browser.h"

namespace Pellar_Tavlin::UI {

void SkinGiftCodePopup::Fields(engine::FieldTable<SkinGiftCodePopup>& t) {
  t.Inherit<PopupBase>();
  t.Ref("ifName", &SkinGiftCodePopup::ifName)
      .Ref("txtEnterName", &SkinGiftCodePopup::txtEnterName)
      .Ref("txtError", &SkinGiftCodePopup::txtError)
      .Ref("txtEnterCode", &SkinGiftCodePopup::txtEnterCode)
      .Field("maxChar", &SkinGiftCodePopup::maxChar, 12)
      .Field("path", &SkinGiftCodePopup::path)
      .Ref("btnClose", &SkinGiftCodePopup::btnClose)
      .Ref("btnEnter", &SkinGiftCodePopup::btnEnter)
      .Ref("btnFacebook", &SkinGiftCodePopup::btnFacebook);
}

void SkinGiftCodePopup::OnCreate() {
  if (engine::InputField* field = ifName.get()) {
    field->contentType(engine::InputField::ContentType::Alphanumeric);
    field->onValueChanged.AddListener(engine::Action<std::string>::Bind(this, &SkinGiftCodePopup::ManageText));
  }
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &SkinGiftCodePopup::Back));
  if (ButtonBase* b = btnEnter.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &SkinGiftCodePopup::Enter));
  if (ButtonBase* b = btnFacebook.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &SkinGiftCodePopup::OpenFB));
}

// Each Bind here builds a new action, so removal relies on actions with the same object and method
// comparing equal; the pairs must match those in OnCreate.
void SkinGiftCodePopup::OnDestroy() {
  if (engine::InputField* field = ifName.get())
    field->onValueChanged.RemoveListener(engine::Action<std::string>::Bind(this, &SkinGiftCodePopup::ManageText));
  if (ButtonBase* b = btnClose.get()) b->onClick.RemoveListener(engine::Action<>::Bind(this, &SkinGiftCodePopup::Back));
  if (ButtonBase* b = btnEnter.get())
    b->onClick.RemoveListener(engine::Action<>::Bind(this, &SkinGiftCodePopup::Enter));
  if (ButtonBase* b = btnFacebook.get())
    b->onClick.RemoveListener(engine::Action<>::Bind(this, &SkinGiftCodePopup::OpenFB));
}

void SkinGiftCodePopup::Prepare(const std::string* skinCode, int32_t limit, std::function<void()> onRightCode) {
  actionClose = std::move(onRightCode);
  // Cleared first so that a null skinCode leaves no code from an earlier opening for Enter to
  // accept.
  _skinCode.reset();
  if (skinCode) _skinCode = *skinCode;
  SetShown(txtError, false);
  SetShown(txtEnterCode, false);
  if (engine::InputField* field = ifName.get()) {
    field->contentType(engine::InputField::ContentType::Alphanumeric);
    field->characterLimit = limit;
    field->text("");
    field->ActivateInputField();
  }
}

void SkinGiftCodePopup::ManageText(std::string) { Manage(); }

void SkinGiftCodePopup::Manage() {
  engine::InputField* field = ifName.get();
  if (!field) return;
  std::string upper = field->text();
  // The cast to unsigned char matters because toupper is undefined for negative values other than
  // EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Written back only when it differs: "ab1" becomes "AB1", and if that write raises
  // onValueChanged again, the second pass finds nothing to change and stops.
  if (upper != field->text()) field->text(upper);
}

void SkinGiftCodePopup::Enter() {
  if (!_skinCode) return;
  SetShown(txtError, false);
  SetShown(txtEnterCode, false);
  // The label's text is preferred and the input field's is the fallback; with neither, the empty
  // string leads to the nothing-typed note.
  const std::string typed = txtEnterName ? txtEnterName->text() : (ifName ? ifName->text() : std::string());
  if (typed.empty()) {
    SetShown(txtEnterCode, true);
    return;
  }
  if (typed != *_skinCode) {
    SetShown(txtError, true);
    return;
  }
  // Closed first, so the unlock that follows may open this popup again.
  std::function<void()> onRightCode = actionClose;
  Close();
  if (onRightCode) onRightCode();
}

void SkinGiftCodePopup::OpenFB() { clients::Browser::OpenURL(Data::Config::LinkFB()); }

void SkinGiftCodePopup::SetShown(const engine::Ref<engine::SceneObject>& note, bool shown) {
  if (engine::SceneObject* o = note.get()) o->SetActive(shown);
}

}  // namespace Pellar_Tavlin::UI
