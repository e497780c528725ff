/*
 * Initialize copies the record's id and kind, picks the title and analytics event by kind, and
 * draws the icon. The continue button leads to Back, which works from those copies and not from
 * the record. Wear is virtual, so both announcements share this flow and differ only in where the
 * worn id is stored.
 */
#include "ui/PopupNewSkin.h"

#include "data/AudioManager.h"
#include "data/GameData.h"
#include "platform/l10n/Localize.h"
#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::UI {

using Common::EClotherType;
using Data::GameData;

void PopupNewSkin::Fields(engine::FieldTable<PopupNewSkin>& t) {
  t.Inherit<PopupBase>();
  t.Ref("model", &PopupNewSkin::model)
      .Ref("btnContinue", &PopupNewSkin::btnContinue)
      .Ref("flare", &PopupNewSkin::flare)
      .Ref("txtTitle", &PopupNewSkin::txtTitle)
      .Ref("txtTitleLocalize", &PopupNewSkin::txtTitleLocalize);
}

void PopupNewSkin::Initialize(Data::SkinData* skin, std::function<void()> actionClose) {
  // A null record leaves an empty id, which Back reads as nothing to wear.
  _skinId = skin ? skin->id : std::string();
  _clotherType = skin ? skin->clotherType : EClotherType::COLTHER_SKIN_DEFAUT;
  _actionClose = std::move(actionClose);
  Control::AudioManager::Instance()->PlayAudioNewSkin();
  const auto back = engine::Action<>::Bind(this, &PopupNewSkin::Back);
  if (ButtonBase* b = btnContinue.get()) {
    // Initialize runs for each announcement, so the listener is added once only; a second one
    // would run Back twice for one press.
    b->onClick.AddListenerOnce(back);
  }
  // Both stay null for kinds without their own case: no event is logged and the title keeps its
  // current term. Shoes, for example, log unlock_boots and set Txt_NewSkin_NewShoes.
  const char* event = nullptr;
  const char* term = nullptr;
  switch (_clotherType) {
    case EClotherType::COLTHER_SHOES: event = "unlock_boots", term = "Txt_NewSkin_NewShoes"; break;
    case EClotherType::COLTHER_SHIRT: event = "unlock_clothes", term = "Txt_NewSkin_NewShirt"; break;
    case EClotherType::COLTHER_HAT: event = "unlock_hat", term = "Txt_NewSkin_NewHat"; break;
    default: break;
  }
  if (event) Control::MyAnalytic::LogEvent(event);
  if (term)
    if (l10n::Localize* title = txtTitleLocalize.get()) title->SetTerm(term);
  UpdateDisplay(skin);
}

void PopupNewSkin::UpdateDisplay(Data::SkinData* skin) {
  engine::Image* image = model.get();
  // With no record or no image the previous picture stays.
  if (!image || !skin) return;
  image->sprite = skin->IconUI();
  image->SetNativeSize();
}

void PopupNewSkin::Back() {
  // The outfit is stored before the callback runs, so the callback already finds it worn.
  if (!_skinId.empty()) Wear(_clotherType, _skinId);
  if (_actionClose) _actionClose();
  Close();
}

void PopupNewSkin::Wear(EClotherType type, const std::string& id) {
  switch (type) {
    case EClotherType::COLTHER_SHOES: GameData::ShoesSkinID(id); break;
    case EClotherType::COLTHER_SHIRT: GameData::ShirtSkinID(id); break;
    case EClotherType::COLTHER_HAT: GameData::HatSkinID(id); break;
    default: break;
  }
}

void PopupDaughterNewSkin::Wear(EClotherType type, const std::string& id) {
  switch (type) {
    case EClotherType::COLTHER_SHOES: GameData::ShoesDaughterSkinID(id); break;
    case EClotherType::COLTHER_SHIRT: GameData::ShirtDaughterSkinID(id); break;
    case EClotherType::COLTHER_HAT: GameData::HatDaughterSkinID(id); break;
    default: break;
  }
}

}  // namespace Pellar_Tavlin::UI
