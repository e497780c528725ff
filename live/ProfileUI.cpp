#include "live/ProfileUI.h"

#include "data/GameData.h"

namespace Pellar_Tavlin::UI {

void ProfileUI::Fields(engine::FieldTable<ProfileUI>& t) {
  t.Ref("groupInfo", &ProfileUI::groupInfo)
      .Ref("groupNotInfo", &ProfileUI::groupNotInfo)
      .Ref("txtName", &ProfileUI::txtName)
      .Ref("btnCreate", &ProfileUI::btnCreate);
}

void ProfileUI::Awake() {
  if (auto* b = btnCreate.get()) {
    const auto handler = engine::Action<>::Bind(this, &ProfileUI::Create);
    b->onClick.RemoveListener(handler);
    b->onClick.AddListener(handler);
  }
}

bool ProfileUI::isHaveInfo() { return !Data::GameData::UserName().empty(); }

void ProfileUI::UpdateUICurrent() {
  const bool has = isHaveInfo();
  if (engine::SceneObject* g = groupInfo.get()) g->SetActive(has);
  if (engine::SceneObject* g = groupNotInfo.get()) g->SetActive(!has);
  if (engine::Label* l = txtName.get()) l->text(Data::GameData::UserName());
}

void ProfileUI::Create() {
  if (auto action = ActionCreate) action();
}

}  // namespace Pellar_Tavlin::UI
