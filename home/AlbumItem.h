// AlbumItem: one album cover of the collection grid: locked (with the room level that unlocks it, and
// deaf to taps), in progress (owned of all, with a bar) or complete. An unlocked album found
// complete and not yet rewarded opens its reward once; tapping an unlocked cover opens its book.
#pragma once

#include <functional>
#include <string>

#include "home/CardData.h"
#include "ui/PopupBase.h"

namespace l10n {
class LocalizationParamsManager;
}

namespace Pellar_Tavlin::UI {

class AlbumItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::SceneObject> _lockObj;
  engine::Ref<l10n::LocalizationParamsManager> _txtLevelLock;  // parameter "Value": the unlocking room level
  engine::Ref<engine::SceneObject> _completeObj;
  engine::Ref<engine::SceneObject> _processObj;
  engine::Ref<engine::Label> _txtProcess;
  engine::Ref<engine::Image> _imgProcessBar;
  engine::Ref<ButtonBase> _btnClick;
  std::function<void()> actionClose;
  bool _isCanClick = false;
  std::string _data;  // the album, by id

  static void Fields(engine::FieldTable<AlbumItem>& t);
  void Awake() override;
  void Initialize(const Data::CardAlbum* data, std::function<void()> actionClose);
  void SetupDisplay();
  void Click();
  void SetUpWhenComplete();
  const Data::CardAlbum* Album() const;
};

}  // namespace Pellar_Tavlin::UI
