// PopupChestInfo: the screen as the registry opens it: it keeps what it was opened with and its close
// button closes it. Its own content comes with the screen itself.
#pragma once

#include "home/CardData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupChestInfo : public PopupBase {
 public:
  Data::CardChestData* chestdata = nullptr;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupChestInfo>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupChestInfo::btnClose);
  }
  void Initialize(Data::CardChestData* chestdata) { this->chestdata = chestdata; }
  void Back() { Close(); }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupChestInfo::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
