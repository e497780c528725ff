// The outfit announcements: a new mother outfit (PopupNewSkin) or daughter outfit
// (PopupDaughterNewSkin). Hats, shirts and shoes get their own title and analytics event, and closing
// the announcement puts the outfit on; other kinds are announced as they are and not put on.
#pragma once

#include <functional>
#include <string>

#include "ui/PopupBase.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/SkinDaughterData.h"

namespace l10n {
class Localize;
}

namespace Pellar_Tavlin::UI {

class PopupNewSkin : public PopupBase {
 public:
  engine::Ref<engine::Image> model;
  engine::Ref<ButtonBase> btnContinue;
  engine::Ref<engine::SceneObject> flare;
  engine::Ref<engine::Label> txtTitle;
  engine::Ref<l10n::Localize> txtTitleLocalize;
  // The announced record's id and kind (records are looked up by the catalogue, never kept).
  std::string _skinId;
  Common::EClotherType _clotherType = Common::EClotherType::COLTHER_HAT;
  std::function<void()> _actionClose;

  static void Fields(engine::FieldTable<PopupNewSkin>& t);

  void Initialize(Data::SkinData* skin, std::function<void()> actionClose);
  // Wears the outfit (hat, shirt or shoes), runs the close callback, closes.
  void Back();
  void UpdateDisplay(Data::SkinData* skin);

 protected:
  void OnCreate() override { StartFlare(flare.get()); }
  // Stores id as the worn outfit of its kind; the daughter's announcement stores the daughter's.
  virtual void Wear(Common::EClotherType type, const std::string& id);
};

class PopupDaughterNewSkin : public PopupNewSkin {
 public:
  static void Fields(engine::FieldTable<PopupDaughterNewSkin>& t) { t.Inherit<PopupNewSkin>(); }

 protected:
  void Wear(Common::EClotherType type, const std::string& id) override;
};

}  // namespace Pellar_Tavlin::UI
