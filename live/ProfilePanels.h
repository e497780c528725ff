// The choosing panels of the profile popup, one per kind of profile item (avatar, frame, theme, name
// style). A panel lists its whole catalogue as cells in its board, rebuilt from the cell template on
// every Initialize so owned flags and the current choice are read afresh. Pressing an owned item makes
// it the player's current choice of its kind and runs the change callback; pressing a locked item
// shows the panel's hint bubble (how to get the item) rising through its rest place for a moment. A
// bubble that is still rising ignores further presses on locked items.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "live/ProfileItems.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Label.h"
#include "platform/l10n/Localize.h"
#include "platform/tweens/Tweens.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

// What the four panels share, over the kind of record and its cell.
template <class Record, class Item>
class ProfilePanel : public PopupBase {
 public:
  engine::Ref<engine::Label> _txtName;
  int32_t _numRowAvatar = 0;  // authored with the layout; the logic does not read it
  engine::Ref<engine::Transform> _containBroad;
  std::shared_ptr<const engine::Template> _itemPrefab;  // the cell template, named per panel
  std::vector<Record*> _listdata;
  std::function<void()> _actionChangeItem;
  std::vector<engine::Ref<Item>> _listAvataItem;  // the cells, in catalogue order
  engine::Ref<engine::SceneObject> _lockDescreption;
  engine::Ref<l10n::Localize> _txtLocalizeLockDescreption;
  engine::Ref<engine::Label> _txtDes;
  float _timeShowLockDescreption = 0.5f;
  // How far the bubble starts below its rest height and ends above it, in canvas units (one unit is
  // the root canvas's reference pixels per unit).
  float riseLockDescreption = 0.15f;
  bool _isMoveLockDescreption = false;
  engine::Vector3 _posDescreptionDefault;  // the bubble's rest place, world space, as last shown

  // Stores the change callback and rebuilds the cells, one per record, each reporting to
  // ClickOneItem. Runs the creation step first when the panel was never active.
  void Initialize(std::function<void()> actionChangeItem) {
    if (!IsCreated()) Awake();
    BeforeBuild();
    _actionChangeItem = std::move(actionChangeItem);
    engine::Transform* board = _containBroad.get();
    if (board)
      for (int i = board->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(board->GetChild(i)->gameObject());
    _listAvataItem.clear();
    if (!_listdata.empty() && (!board || !_itemPrefab)) {
      engine::Log::Error(gameObject()->name() + ": no cell template or no _containBroad for the " +
                         engine::TypeNameOf<Item>() + " cells");
      return;
    }
    for (Record* record : _listdata) {
      engine::SceneObject* obj = engine::Instantiate(_itemPrefab, board->gameObject());
      Item* cell = obj ? obj->GetComponent<Item>() : nullptr;
      if (!cell) {
        engine::Log::Error(std::string("The cell template of ") + gameObject()->name() + " has no " +
                           engine::TypeNameOf<Item>() + " at its root");
        if (obj) engine::Destroy(obj);
        return;
      }
      _listAvataItem.emplace_back(cell);
      cell->Initialize(record);
      cell->actionClick += engine::Action<Record*, engine::Vector3>::Bind(this, &ProfilePanel::ClickOneItem);
    }
  }

  // An owned record becomes the current choice (the cells are deselected; the pressed one selects
  // itself) and the change callback runs. A locked one shows the hint bubble unless it is rising.
  void ClickOneItem(Record* record, engine::Vector3 /*position*/) {
    if (!record) return;
    if (record->IsHave()) {
      ProfileKind<Record>::Choose(*record);
      for (const engine::Ref<Item>& ref : _listAvataItem)
        if (Item* cell = ref.get()) cell->DeSelect();
      if (auto action = _actionChangeItem) action();
      return;
    }
    if (_isMoveLockDescreption) return;
    engine::SceneObject* bubble = _lockDescreption.get();
    if (!bubble) return;
    _isMoveLockDescreption = true;
    const float rise = riseLockDescreption * CanvasUnit();
    engine::Transform* t = bubble->transform();
    // The rest place read again in world space: a resized window rescales the canvas.
    t->localPosition(_restLocalDescreption);
    _posDescreptionDefault = t->position();
    t->position(_posDescreptionDefault - engine::Vector3(0.0f, rise, 0.0f));
    bubble->SetActive(true);
    engine::Ref<ProfilePanel> self(this);
    engine::Ref<engine::SceneObject> shown(bubble);
    // The library's default ease.
    tweens::DOMoveY(t, _posDescreptionDefault.y + rise, _timeShowLockDescreption).OnComplete([self, shown] {
      if (engine::SceneObject* b = shown.get()) b->SetActive(false);
      if (ProfilePanel* me = self.get()) me->_isMoveLockDescreption = false;
    });
    // Set once shown: enabling the label localises it again, which would drop the number.
    if (l10n::Localize* localize = _txtLocalizeLockDescreption.get(); localize && !record->Descreption().empty())
      localize->SetTerm(record->Descreption());
    const std::string number = HintNumber(*record);
    if (engine::Label* label = _txtDes.get(); label && !number.empty()) label->text(label->text() + " " + number);
  }

 protected:
  template <class Panel>
  static void PanelFields(engine::FieldTable<Panel>& t, const char* prefabName) {
    t.template Inherit<PopupBase>();
    t.Ref("_txtName", &ProfilePanel::_txtName)
        .Field("_numRowAvatar", &ProfilePanel::_numRowAvatar)
        .Ref("_containBroad", &ProfilePanel::_containBroad)
        .Field(prefabName, &ProfilePanel::_itemPrefab)
        .Ref("_lockDescreption", &ProfilePanel::_lockDescreption)
        .Field("_timeShowLockDescreption", &ProfilePanel::_timeShowLockDescreption, 0.5f)
        .Field("riseLockDescreption", &ProfilePanel::riseLockDescreption, 0.15f);
  }

  // The catalogue's list; the bubble's labels; the bubble hidden and its rest place kept.
  void OnCreate() override {
    _listdata = ProfileKind<Record>::List();
    if (engine::SceneObject* bubble = _lockDescreption.get()) {
      _txtLocalizeLockDescreption = bubble->GetComponentInChildren<l10n::Localize>(true);
      _txtDes = bubble->GetComponentInChildren<engine::Label>(true);
      bubble->SetActive(false);
      _restLocalDescreption = bubble->transform()->localPosition();
      _posDescreptionDefault = bubble->transform()->position();
    }
  }
  // Before the cells are built (the avatar panel applies the avatar unlock rules).
  virtual void BeforeBuild() {}
  // The number added to the hint of a locked record; empty for none.
  virtual std::string HintNumber(const Record& /*record*/) const { return {}; }

 private:
  engine::Vector3 _restLocalDescreption;  // the rest place in the bubble's parent

  // World units per canvas unit.
  float CanvasUnit() const {
    if (engine::Canvas* canvas = GetComponentInParent<engine::Canvas>())
      if (engine::Canvas* root = canvas->rootCanvas())
        return root->referencePixelsPerUnit * root->transform()->lossyScale().y;
    return 1.0f;
  }
};

// The avatars: the unlock rules run before each rebuild; a level avatar's hint ends with its level, a
// pet avatar's with the pet level it needs (above 1) or else the pet's number counted from 1.
class PopupAvatar : public ProfilePanel<Data::AvatarData, AvatarItem> {
 public:
  static void Fields(engine::FieldTable<PopupAvatar>& t) { PanelFields(t, "_avataItemPrefab"); }

 protected:
  void BeforeBuild() override;
  std::string HintNumber(const Data::AvatarData& record) const override;
};

class PopupFrame : public ProfilePanel<Data::FrameData, FrameItem> {
 public:
  static void Fields(engine::FieldTable<PopupFrame>& t) { PanelFields(t, "_frameItemPrefab"); }
};

class PopupTheme : public ProfilePanel<Data::ThemeData, ThemeItem> {
 public:
  static void Fields(engine::FieldTable<PopupTheme>& t) { PanelFields(t, "_themeItemPrefab"); }
};

class PopupText : public ProfilePanel<Data::TextData, TextItem> {
 public:
  static void Fields(engine::FieldTable<PopupText>& t) { PanelFields(t, "_textItemPrefab"); }
  std::vector<engine::Ref<TextItem>>& _listTextItem() { return _listAvataItem; }
};

}  // namespace Pellar_Tavlin::UI
