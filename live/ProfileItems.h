// The list cells of the profile popup's choosing panels: one record each (an avatar, a frame, a theme
// or a name style), drawn in the cell, with a lock mark while the record is not owned and a selection
// mark on the player's current choice. A press reports the record and where the cell is to the panel
// (actionClick), then selects the cell when the record is owned.
//
// ProfileKind<Record> says, per kind of record, what the cells and the panels need of it: its id, the
// player's current id of that kind, how a choice is written, and the catalogue's list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "live/FrameUI.h"
#include "live/ProfleData.h"
#include "live/TextUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

template <class Record>
struct ProfileKind;

template <>
struct ProfileKind<Data::AvatarData> {
  static const std::string& Id(const Data::AvatarData& r) { return r.Guid(); }
  static std::string Current();
  // Writes GameData.AvataID (a change counts a season pass step).
  static void Choose(const Data::AvatarData& r);
  // The whole avatar catalogue: normal, level, pet and reward avatars.
  static std::vector<Data::AvatarData*> List();
};

template <>
struct ProfileKind<Data::FrameData> {
  static const std::string& Id(const Data::FrameData& r) { return r.Guid(); }
  static std::string Current();
  static void Choose(const Data::FrameData& r);
  static std::vector<Data::FrameData*> List();
};

template <>
struct ProfileKind<Data::ThemeData> {
  static const std::string& Id(const Data::ThemeData& r) { return r.Guid(); }
  static std::string Current();
  static void Choose(const Data::ThemeData& r);
  static std::vector<Data::ThemeData*> List();
};

template <>
struct ProfileKind<Data::TextData> {
  static const std::string& Id(const Data::TextData& r) { return r.Id(); }
  static std::string Current();
  static void Choose(const Data::TextData& r);
  static std::vector<Data::TextData*> List();
};

// What the four cells share. The record is the catalogue's own (catalogues live for the process).
template <class Record>
class ProfileItem : public engine::Behaviour {
 public:
  Record* _data = nullptr;
  engine::Ref<engine::SceneObject> _lockObj;
  engine::Ref<ButtonBase> _btnClick;
  engine::Ref<engine::SceneObject> _selectObj;
  // The record and the cell's world position; the panel adds its choosing here.
  engine::Action<Record*, engine::Vector3> actionClick;

  static void Fields(engine::FieldTable<ProfileItem>& t) {
    t.Ref("_lockObj", &ProfileItem::_lockObj)
        .Ref("_btnClick", &ProfileItem::_btnClick)
        .Ref("_selectObj", &ProfileItem::_selectObj);
  }

  void Awake() override {
    if (ButtonBase* b = _btnClick.get()) {
      const auto handler = engine::Action<>::Bind(this, &ProfileItem::Click);
      b->onClick.RemoveListener(handler);
      b->onClick.AddListener(handler);
    }
  }

  // Keeps and draws the record, unselected; locked when not owned, otherwise selected when it is the
  // player's current choice of its kind. A null record leaves the cell as it was.
  void Initialize(Record* record) {
    if (!record) return;
    _data = record;
    Draw(*record);
    DeSelect();
    const bool owned = record->IsHave();
    if (engine::SceneObject* lock = _lockObj.get()) lock->SetActive(!owned);
    if (owned && ProfileKind<Record>::Id(*record) == ProfileKind<Record>::Current()) Select();
  }
  void Select() {
    if (engine::SceneObject* mark = _selectObj.get()) mark->SetActive(true);
  }
  void DeSelect() {
    if (engine::SceneObject* mark = _selectObj.get(); mark && mark->activeSelf()) mark->SetActive(false);
  }
  // The cell's button: reports the record, then selects the cell when the record is owned.
  void Click() {
    Record* record = _data;
    if (!record) return;
    engine::Ref<ProfileItem> self(this);
    actionClick(record, transform()->position());
    if (ProfileItem* me = self.get(); me && record->IsHave()) me->Select();
  }

 protected:
  virtual void Draw(const Record& record) = 0;
};

// An avatar: its list picture in the cell's image, at the image's own size.
class AvatarItem : public ProfileItem<Data::AvatarData> {
 public:
  engine::Ref<engine::Image> _image;
  static void Fields(engine::FieldTable<AvatarItem>& t);

 protected:
  void Draw(const Data::AvatarData& record) override;
};

// A frame, drawn by the cell's frame view.
class FrameItem : public ProfileItem<Data::FrameData> {
 public:
  engine::Ref<FrameUI> _frameUI;
  static void Fields(engine::FieldTable<FrameItem>& t);

 protected:
  void Draw(const Data::FrameData& record) override;
};

// A theme: its cell picture (IconUI) in the cell's image, at the image's own size.
class ThemeItem : public ProfileItem<Data::ThemeData> {
 public:
  engine::Ref<engine::Image> _image;
  static void Fields(engine::FieldTable<ThemeItem>& t);

 protected:
  void Draw(const Data::ThemeData& record) override;
};

// A name style: textView written in the style.
class TextItem : public ProfileItem<Data::TextData> {
 public:
  engine::Ref<TextUI> _textUI;
  std::string textView = "Name";
  static void Fields(engine::FieldTable<TextItem>& t);

 protected:
  void Draw(const Data::TextData& record) override;
};

}  // namespace Pellar_Tavlin::UI
