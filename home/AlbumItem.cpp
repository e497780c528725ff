/*
 * Shows one album cover and reacts to taps on it. Initialize stores the album's id and the close
 * callback, then SetupDisplay picks one state from the unlock order, the completion flag and the
 * owned count. Click acts on what SetupDisplay left in _isCanClick. Callbacks given to popups hold
 * a Ref and check it before use, because the cover may be gone when they run.
 */
#include "home/AlbumItem.h"

#include "data/GameData.h"
#include "home/CardResource.h"
#include "platform/l10n/Localize.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

void AlbumItem::Fields(engine::FieldTable<AlbumItem>& t) {
  t.Ref("_image", &AlbumItem::_image)
      .Ref("_lockObj", &AlbumItem::_lockObj)
      .Ref("_txtLevelLock", &AlbumItem::_txtLevelLock)
      .Ref("_completeObj", &AlbumItem::_completeObj)
      .Ref("_processObj", &AlbumItem::_processObj)
      .Ref("_txtProcess", &AlbumItem::_txtProcess)
      .Ref("_imgProcessBar", &AlbumItem::_imgProcessBar)
      .Ref("_btnClick", &AlbumItem::_btnClick);
}

void AlbumItem::Awake() {
  if (ButtonBase* b = _btnClick.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &AlbumItem::Click));
}

// Null for an empty or unknown id. The pointer leads into the catalogue's list, so it is looked up
// afresh instead of being kept.
const Data::CardAlbum* AlbumItem::Album() const {
  if (_data.empty()) return nullptr;
  for (const Data::CardAlbum& a : Data::CardResource::Instance().listCardAlbum)
    if (a._id == _data) return &a;
  return nullptr;
}

// Null data clears the id, which leaves the cover with no state group shown and deaf to taps.
void AlbumItem::Initialize(const Data::CardAlbum* data, std::function<void()> close) {
  _data = data ? data->_id : std::string();
  actionClose = std::move(close);
  if (engine::Image* img = _image.get(); img && data) {
    img->sprite = data->_image;
    if (data->_image) img->SetNativeSize();
  }
  SetupDisplay();
}

void AlbumItem::SetupDisplay() {
  for (const auto* obj : {&_completeObj, &_lockObj, &_processObj})
    if (engine::SceneObject* o = obj->get()) o->SetActive(false);
  _isCanClick = false;
  const Data::CardAlbum* album = Album();
  if (!album) return;
  // With 2 albums current, orders 1 and 2 are open and order 3 is locked.
  if (album->_order > GameData::NumCardAlbumCurrent()) {
    if (engine::SceneObject* o = _lockObj.get()) o->SetActive(true);
    if (l10n::LocalizationParamsManager* p = _txtLevelLock.get())
      p->SetParameterValue("Value", std::to_string(album->_levelRoom));
    return;
  }
  _isCanClick = true;
  // Returning here keeps a rewarded album from reaching the reward step again.
  if (album->IsComplete()) {
    if (engine::SceneObject* o = _completeObj.get()) o->SetActive(true);
    return;
  }
  const int32_t owned = album->NumCardOpen();
  const auto total = static_cast<int32_t>(album->listCardData.size());
  if (engine::SceneObject* o = _processObj.get()) o->SetActive(true);
  if (engine::Label* l = _txtProcess.get()) l->text(std::to_string(owned) + "/" + std::to_string(total));
  // Owning 3 of 12 shows "3/12" and fills 0.25; the cast avoids integer division, and an empty
  // album gives 0.
  if (engine::Image* bar = _imgProcessBar.get()) bar->fillAmount = total > 0 ? static_cast<float>(owned) / total : 0.0f;
  if (owned == total && total > 0) {
    // The reward is handed out once: the flag is set before the reward screen opens.
    album->IsComplete(true);
    engine::Ref<AlbumItem> self = this;
    GamePopup::Instance()->ShowPopupCardReward(
        [self] {
          if (AlbumItem* a = self.get()) a->SetUpWhenComplete();
        },
        const_cast<Data::CardAlbum*>(album));
  }
}

void AlbumItem::Click() {
  if (!_isCanClick) return;
  // The popup call carries no album, so the selection is stored first.
  GameData::IdCardAlbumSelect(_data);
  engine::Ref<AlbumItem> self = this;
  GamePopup::Instance()->ShowPopupCardAlbum([self] {
    if (AlbumItem* a = self.get(); a && a->actionClose) {
      // Runs a copy, so the callback may replace actionClose or destroy this cover while it
      // executes.
      auto action = a->actionClose;
      action();
    }
  });
}

void AlbumItem::SetUpWhenComplete() {
  if (auto action = actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
