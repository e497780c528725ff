/*
 * Runs the room decoration screen: a list of rooms to pick from, and a room level whose bar fills
 * as items are upgraded. Initialize builds the list and UpdateView binds the current room's
 * callbacks, through which upgrades, full rooms and level switches come back here. An upgrade
 * stores level, experience and chest count in GameData first and animates afterwards: stars fly, a
 * delayed call takes the result from _queueUpgrade, and bar steps play one after another.
 * isCanClose is shared by these animations and makes Hide refuse while it is false.
 */
#include "home/PopupDecor.h"

#include <cmath>
#include <string>

#include "data/GameData.h"
#include "home/DecorResource.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/math/Random.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::DecorController;
using Data::DecorItem;
using Data::GameData;
using Data::RoomLevelResource;

namespace {

// A function-local static is built on first use, so the source can be set before a popup exists
// and is shared by later ones.
PopupDecor::AlbumLevels& AlbumSource() {
  static PopupDecor::AlbumLevels source;
  return source;
}

void SetShown(const engine::Ref<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(active);
}

void ShowSprite(engine::Image* image, const engine::SpriteRef& sprite) {
  if (!image) return;
  image->sprite = sprite;
  // Without a sprite there is no native size to take, so the image keeps its size.
  if (sprite) image->SetNativeSize();
  image->SetVerticesDirty();
}

std::string TwoDigits(int32_t n) { return n >= 0 && n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// Kept at 1 or more because the callers divide by it and take remainders.
int32_t ExpThreshold() {
  const int32_t t = RoomLevelResource::Instance().ExpToUpgradeLevel();
  return t > 0 ? t : 1;
}

}  // namespace

// ---- Room entry

void DecorUISellect::Fields(engine::FieldTable<DecorUISellect>& t) {
  t.Ref("model", &DecorUISellect::model)
      .Ref("modelLock", &DecorUISellect::modelLock)
      .Ref("goLock", &DecorUISellect::goLock)
      .Ref("goSellect", &DecorUISellect::goSellect)
      .Ref("goUnlock", &DecorUISellect::goUnlock)
      .Ref("goCommingSoon", &DecorUISellect::goCommingSoon)
      .Ref("txtRoom", &DecorUISellect::txtRoom)
      .Ref("btnSellect", &DecorUISellect::btnSellect);
}

void DecorUISellect::Awake() {
  if (ButtonBase* b = btnSellect.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &DecorUISellect::SellectItem));
}

// A null source leaves the prefab's own pictures and sets only the number, which is how the
// placeholder entries are made.
void DecorUISellect::Init(const Data::DecorSource* source, int32_t index) {
  if (source) {
    ShowSprite(model.get(), source->Icon());
    ShowSprite(modelLock.get(), source->IconLock());
  }
  if (engine::Label* l = txtRoom.get()) l->text(TwoDigits(index));
}

void DecorUISellect::SellectItem() { ActionSellect(this); }

// Hides all four markers before showing one, so an entry can't look locked and selected at the
// same time. With a null marker the entry ends up with none.
void DecorUISellect::Mark(const engine::Ref<engine::SceneObject>& shown) {
  Reset();
  SetShown(shown, true);
}

void DecorUISellect::Lock() { Mark(goLock); }
void DecorUISellect::Sellect() { Mark(goSellect); }
void DecorUISellect::UnLock() { Mark(goUnlock); }
void DecorUISellect::CommingSoon() { Mark(goCommingSoon); }

void DecorUISellect::Reset() {
  SetShown(goLock, false);
  SetShown(goSellect, false);
  SetShown(goUnlock, false);
  SetShown(goCommingSoon, false);
}

// ---- The screen

void PopupDecor::Fields(engine::FieldTable<PopupDecor>& t) {
  t.Inherit<ClosingPopup>();
  t.Field("decorUISellectPrefab", &PopupDecor::decorUISellectPrefab)
      .Ref("contentBroad", &PopupDecor::contentBroad)
      .Field("roomCountMax", &PopupDecor::roomCountMax, 5)
      .Ref("txtRoomlevel", &PopupDecor::txtRoomlevel)
      .Ref("txtProcessLevel", &PopupDecor::txtProcessLevel)
      .Ref("imgProcessBar", &PopupDecor::imgProcessBar)
      .Ref("transformChestStart", &PopupDecor::transformChestStart)
      .Field("_starPrefab", &PopupDecor::_starPrefab)
      .Ref("_fadeTutorial", &PopupDecor::_fadeTutorial)
      .Ref("_handTutorial", &PopupDecor::_handTutorial)
      .Field("timeDelayBar", &PopupDecor::timeDelayBar, 0.7f)
      .Field("timeStar", &PopupDecor::timeStar, 0.7f)
      .Field("timeCatchUp", &PopupDecor::timeCatchUp, 1.0f)
      .Field("timeBarByLevel", &PopupDecor::timeBarByLevel)
      .Field("timeBarLevelUp", &PopupDecor::timeBarLevelUp, 0.2f);
}

// An empty source switches off the album count in SetupRoomLevel.
void PopupDecor::SetAlbumLevelSource(AlbumLevels source) { AlbumSource() = std::move(source); }

bool PopupDecor::IsOpen() { return engine::FindObjectOfType<PopupDecor>() != nullptr; }

void PopupDecor::OnCreate() {
  // The close button asks Hide, which may refuse while the bar is animating.
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupDecor::Hide));
  // fillAmount has an effect on a Filled image only.
  if (engine::Image* bar = imgProcessBar.get()) bar->type = engine::Image::Type::Filled;
}

void PopupDecor::Initialize(Data::DecorManager* manager, std::function<void()> close) {
  decorManager = manager;
  actionClose = std::move(close);
  if (engine::Label* l = txtRoomlevel.get())
    txtLevelParam = l->gameObject()->GetComponentInChildren<l10n::LocalizationParamsManager>(true);

  DecorController* shown = manager ? manager->GetDecorSellectCurrent() : nullptr;
  // The list is rebuilt only when the selected room differs from the one bound before.
  // decorCurrent is still the old room here; UpdateView replaces it and marks the new entries, so
  // it has to run after this block.
  if (manager && decorCurrent.get() != shown) {
    dic.clear();
    if (engine::Transform* content = contentBroad.get()) {
      for (const auto& child : content->gameObject()->children()) engine::Destroy(child.get());
      // The number runs on from the real rooms to the placeholders: with 3 rooms and roomCountMax
      // 5, entries 01 to 03 are rooms and 04 and 05 are shown as coming soon.
      int32_t number = 1;
      const auto entry = [&](DecorController* room) -> DecorUISellect* {
        if (!decorUISellectPrefab) {
          engine::Log::Error("PopupDecor: decorUISellectPrefab is not set");
          return nullptr;
        }
        engine::SceneObject* obj = engine::Instantiate(decorUISellectPrefab, content->gameObject());
        DecorUISellect* e = obj ? obj->GetComponent<DecorUISellect>() : nullptr;
        if (!e) {
          engine::Log::Error("PopupDecor: decorUISellectPrefab has no DecorUISellect");
          return nullptr;
        }
        e->Init(room ? room->decorSource() : nullptr, number++);
        return e;
      };
      for (const engine::Ref<DecorController>& ref : manager->decors) {
        DecorUISellect* e = entry(ref.get());
        if (!e) break;
        dic.emplace_back(e, ref);
      }
      const int32_t rooms = static_cast<int32_t>(manager->decors.size());
      for (int32_t i = rooms; i < roomCountMax; ++i)
        if (DecorUISellect* e = entry(nullptr)) e->CommingSoon();
    }
  }
  UpdateView(shown);
  // Read after UpdateView, whose catch-up may rewrite the stored experience. expCurrent is where
  // the next bar animation starts from.
  expCurrent = GameData::ExpRoomLevelCurrent();
  KillSequence();
  // A delayed call left from an earlier opening finds the queue empty and returns from
  // RunBarAnimation.
  _queueUpgrade.clear();
}

// The argument only decides whether callbacks and markers are renewed; the room that gets bound is
// the one the manager reports. A caller that changes rooms must therefore make the new one current
// first, as SellectDecor does.
void PopupDecor::UpdateView(DecorController* decorController) {
  SetupRoomLevel();
  DecorController* shown = decorManager.get() ? decorManager->GetDecorSellectCurrent() : nullptr;
  if (decorCurrent.get() != decorController) {
    decorCurrent = shown;
    if (shown) {
      shown->actionUpgradeItem = engine::Action<DecorItem*>::Bind(this, &PopupDecor::UpGradeItem);
      for (const engine::Ref<DecorItem>& ref : shown->items) {
        DecorItem* item = ref.get();
        if (!item) continue;
        item->ActionFull = engine::Action<DecorItem*>::Bind(this, &PopupDecor::OnDecorFull);
        item->ActionSwitch = engine::Action<DecorItem*>::Bind(this, &PopupDecor::OnSwitchLevelDecor);
      }
    }
    for (auto& [entryRef, roomRef] : dic) {
      DecorUISellect* entry = entryRef.get();
      DecorController* room = roomRef.get();
      if (!entry || !room) continue;
      if (room->IsHas()) {
        entry->ActionSellect = engine::Action<DecorUISellect*>::Bind(this, &PopupDecor::OnSellectDecor);
        if (room == shown)
          entry->Sellect();
        else
          entry->UnLock();
      } else {
        entry->ActionSellect = nullptr;
        entry->Lock();
      }
    }
  }

  // The level-switch tutorial, once, on a room with every item at its maximum.
  if (!shown || isShowTutorial || !GameData::IsCheckRoomLevel() || GameData::IsShowTutorialSwitchDecor()) return;
  const Data::DecorSource* room = shown->decorSource();
  if (!room || room->decorDatas.empty() || !shown->IsAllMax()) return;
  // The item lifted out is the one at the index of the last decorDatas entry: with 4 entries that
  // is items[3]. A room with fewer items than entries gets no tutorial.
  const size_t last = room->decorDatas.size() - 1;
  if (last >= shown->items.size()) return;
  DecorItem* item = shown->items[last].get();
  if (!item) return;
  isShowTutorial = true;
  tutorialItem_ = item;
  engine::SceneObject* itemObj = item->gameObject();
  // Parent and sibling index are noted before SetParent below changes them, because EndTutorial
  // needs both to put the item back in its place.
  _transformDecorTutorialParent = itemObj->parent() ? itemObj->parent()->transform() : nullptr;
  _indexDecor = itemObj->GetSiblingIndex();
  SetShown(_fadeTutorial, true);
  itemObj->SetParent(gameObject(), false);
  if (engine::SceneObject* hand = _handTutorial.get()) {
    hand->SetParent(itemObj, true);
    hand->transform()->position(item->transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f));
  }
}

void PopupDecor::OnSwitchLevelDecor(DecorItem*) {
  if (!isShowTutorial || GameData::IsShowTutorialSwitchDecor()) return;
  EndTutorial();
}

void PopupDecor::EndTutorial() {
  isShowTutorial = false;
  // Stored as shown before the scene is put back, so neither UpdateView nor OnSwitchLevelDecor
  // acts on the tutorial again.
  GameData::IsShowTutorialSwitchDecor(true);
  if (DecorItem* item = tutorialItem_.get()) {
    if (engine::Transform* parent = _transformDecorTutorialParent.get()) {
      item->gameObject()->SetParent(parent->gameObject(), false);
      // Sibling order decides which of the room's items is drawn on top, so the parent alone would
      // not restore the view.
      item->gameObject()->SetSiblingIndex(_indexDecor);
    }
  }
  tutorialItem_ = nullptr;
  // The hand was made a child of the item; it goes back under the shade so that it is hidden with
  // it and doesn't stay in the room.
  if (engine::SceneObject* hand = _handTutorial.get()) {
    if (engine::SceneObject* shade = _fadeTutorial.get()) hand->SetParent(shade, true);
  }
  SetShown(_fadeTutorial, false);
}

// Brings the labels and the bar in line with the stored state, without animation. It also serves
// as the chest popup's close action, so the bar is right again once the chests have been opened.
void PopupDecor::SetupRoomLevel() {
  // The catch-up rewrites level and experience, so it must run before they are read below.
  if (!GameData::IsCheckRoomLevel()) CheckOldLevelRoom();
  if (const AlbumLevels& source = AlbumSource()) {
    // Counts the album levels already reached: levels 1, 3 and 6 at room level 4 give 2. The
    // new-album flag is raised only when this count differs from the stored one.
    int32_t count = 0;
    for (int32_t level : source())
      if (level <= GameData::RoomLevelCurrent()) ++count;
    if (count != GameData::NumCardAlbumCurrent()) {
      GameData::IsNewAlbumUnlock(true);
      GameData::NumCardAlbumCurrent(count);
    }
  }
  ShowLevel(GameData::RoomLevelCurrent());
  const int32_t t = ExpThreshold();
  const int32_t exp = GameData::ExpRoomLevelCurrent();
  // Whole percent, rounded down, while the fill keeps the exact share: 1 of 3 shows 33% with a
  // fill of 0.333.
  if (engine::Label* l = txtProcessLevel.get()) l->text(std::to_string(exp * 100 / t) + "%");
  if (engine::Image* bar = imgProcessBar.get()) {
    bar->fillAmount = static_cast<float>(exp) / static_cast<float>(t);
    bar->SetVerticesDirty();
  }
}

// A label with a localization parameter gets only the number, so its translated text stays around
// it; otherwise the number becomes the whole text.
void PopupDecor::ShowLevel(int32_t level) {
  if (l10n::LocalizationParamsManager* p = txtLevelParam.get())
    p->SetParameterValue("VALUE", std::to_string(level));
  else if (engine::Label* l = txtRoomlevel.get())
    l->text(std::to_string(level));
}

void PopupDecor::ShowPercent(float percent) {
  if (engine::Label* l = txtProcessLevel.get()) l->text(std::to_string(static_cast<int32_t>(percent)) + "%");
  if (engine::Image* bar = imgProcessBar.get()) {
    bar->fillAmount = percent / 100.0f;
    bar->SetVerticesDirty();
  }
}

// Converts the experience of rooms decorated earlier into a room level, one chest for each level
// gained. With a threshold of 100, 250 experience gives level 3 with 50 left over, and from level
// 1 that makes 2 chests. A result below the current level gives no chests. Everything is stored
// before the tween starts, so leaving early loses only the show.
void PopupDecor::CheckOldLevelRoom() {
  isCanClose = false;
  const int32_t exp = decorManager.get() ? decorManager->GetExpOldRoomLevel() : 0;
  const int32_t start = GameData::RoomLevelCurrent();
  const int32_t t = ExpThreshold();
  const int32_t newExp = exp % t;
  const int32_t newLevel = exp / t + 1;
  const int32_t chests = newLevel - start > 0 ? newLevel - start : 0;
  // Taken before the stored experience is overwritten below, as the animation starts from the old
  // value.
  const float barStart = static_cast<float>(GameData::ExpRoomLevelCurrent());

  GameData::IsCheckRoomLevel(true);
  // The catch-up's chests join any room chests still waiting to be opened: replacing the count
  // would throw those away.
  GameData::NumChest1Open(GameData::NumChest1Open() + chests);
  GameData::RoomLevelCurrent(newLevel);
  GameData::ExpRoomLevelCurrent(newExp);

  engine::Ref<PopupDecor> self(this);
  // Shared, because the bar's position has to last from one tween update to the next.
  auto bar = std::make_shared<float>(barStart);
  catchUp_.Kill();
  catchUp_ = tweens::Float(static_cast<float>(start), static_cast<float>(newLevel), timeCatchUp,
                           [self, bar, chests, t](float v) {
                             PopupDecor* p = self.get();
                             if (!p) return;
                             p->_levelValue = std::trunc(v);
                             // The level follows the tween, but the bar moves by frame time, one
                             // full turn per chest each second: 2 chests at a threshold of 100 add
                             // 3.2 in a frame of 0.016 s. fmod brings it back to the start at the
                             // threshold.
                             const float step = static_cast<float>(chests) * static_cast<float>(t) *
                                                engine::Time::deltaTime();
                             *bar = std::fmod(*bar + step, static_cast<float>(t));
                             p->ShowPercent(std::floor(*bar * 100.0f / static_cast<float>(t)));
                             p->ShowLevel(static_cast<int32_t>(p->_levelValue));
                           })
                 .SetEase(tweens::Ease::OutQuad)
                 .SetTarget(this)
                 .OnComplete([self, newExp, t] {
                   PopupDecor* p = self.get();
                   if (!p) return;
                   // The bar's turns depend on frame times and stop at an arbitrary point, so the
                   // end sets the exact percent and fill.
                   p->ShowPercent(static_cast<float>(newExp * 100 / t));
                   if (engine::Image* b = p->imgProcessBar.get()) {
                     b->fillAmount = static_cast<float>(newExp) / static_cast<float>(t);
                     b->SetVerticesDirty();
                   }
                   p->_expValue = static_cast<float>(newExp);
                   p->isCanClose = true;
                   if (GameData::NumChest1Open() > 0)
                     GamePopup::Instance()->ShowPopupChestOpen(nullptr, p->transformChestStart.get(), 1);
                 });
}

// Books the upgrade and then starts its show. The experience comes from the table at level - 1,
// and a level outside the table adds none. With a threshold of 100, 90 plus 30 leaves 20, one more
// room level and one more chest.
void PopupDecor::UpGradeItem(DecorItem* item) {
  const Data::DecorData* d = item ? item->Data() : nullptr;
  if (!d) return;
  const int32_t level = d->Level();
  const std::vector<int32_t>& table = RoomLevelResource::Instance().ListExpUpgradeItemLevel();
  const int32_t t = ExpThreshold();
  int32_t exp = GameData::ExpRoomLevelCurrent();
  if (level - 1 >= 0 && level - 1 < static_cast<int32_t>(table.size())) exp += table[static_cast<size_t>(level - 1)];
  if (exp >= t) {
    // One room level per upgrade, however far the threshold was passed.
    exp -= t;
    GameData::RoomLevelCurrent(GameData::RoomLevelCurrent() + 1);
    GameData::NumChest1Open(GameData::NumChest1Open() + 1);
  }
  GameData::ExpRoomLevelCurrent(exp);
  // One result is queued per delayed call below, so upgrades made in quick succession are each
  // shown with their own value, oldest first.
  _queueUpgrade.push_back(exp);

  engine::Vector3 end = transform()->position();
  if (engine::Image* bar = imgProcessBar.get()) end = bar->transform()->position();
  engine::Vector3 start = item->PositionStar();
  // Puts both ends at the same depth, so that the distance and the flight are measured in the
  // plane of the screen.
  start.z = end.z;
  // Half the distance, rounded to one decimal: a distance of 5.24 gives 2.6.
  const float spread = std::nearbyint(engine::Vector3::Distance(start, end) / 2.0f * 10.0f) / 10.0f;

  isCanClose = false;
  engine::Ref<PopupDecor> self(this);
  engine::Ref<DecorItem> itemRef(item);
  // Drops the handles of finished calls, which would otherwise pile up until OnDestroy with every
  // upgrade.
  std::erase_if(delayed_, [](const tweens::TweenBase& d) { return !d.IsActive(); });
  delayed_.push_back(tweens::DelayedCall(timeDelayBar,
                                         [self, itemRef] {
                                           if (PopupDecor* p = self.get()) p->RunBarAnimation(itemRef);
                                         },
                                         false)
                         .SetTarget(this));
  // One star fewer than the level: level 3 sends two, level 1 none.
  for (int32_t i = 1; i < level; ++i) SendStar(start, end, spread);
}

void PopupDecor::SendStar(const engine::Vector3& start, const engine::Vector3& end, float spread) {
  if (!_starPrefab) return;
  const engine::Vector3 d = end - start;
  const auto jitter = [spread] {
    return engine::Vector3(engine::Random::Range(-spread, spread), engine::Random::Range(-0.2f, 0.2f), 0.0f);
  };
  // The inner control points of a cubic Bezier curve lie at 30% and 70% of the way. Their own
  // random offsets, wide sideways and at most 0.2 up or down, keep stars that start together on
  // separate paths.
  const engine::Vector3 p1 = start + d * 0.3f + jitter();
  const engine::Vector3 p2 = start + d * 0.7f + jitter();
  engine::SceneObject* star = engine::Instantiate(_starPrefab, gameObject());
  if (!star) return;
  star->transform()->position(start);
  engine::Ref<engine::SceneObject> starRef(star);
  tweens::DOPath(star->transform(), tweens::BezierPath({start, p1, p2, end}), timeStar)
      .OnComplete([starRef] {
        if (engine::SceneObject* s = starRef.get()) {
          s->SetActive(false);
          engine::Destroy(s);
        }
      });
}

// Shows one queued result by comparing it with expCurrent, the value shown last. A higher one
// fills the bar further; a lower one means the threshold was passed, so the bar fills up and
// starts again from zero. Going from 90 to 20 at a threshold of 100 plays 90 to 100 and then 0 to
// 20.
void PopupDecor::RunBarAnimation(engine::Ref<DecorItem> item) {
  if (_queueUpgrade.empty()) return;
  const int32_t e = _queueUpgrade.front();
  _queueUpgrade.pop_front();
  const int32_t t = ExpThreshold();
  const float p = static_cast<float>(e * 100 / t);
  const float old = static_cast<float>(expCurrent * 100 / t);
  isCanClose = false;
  engine::Ref<PopupDecor> self(this);
  if (expCurrent < e) {
    const Data::DecorData* d = item.get() ? item->Data() : nullptr;
    const int32_t level = d ? d->Level() : 0;
    // Levels 1 to 3 use slots 0 to 2 and other levels slot 3; a slot missing from timeBarByLevel
    // means half a second.
    const size_t slot = level >= 1 && level <= 3 ? static_cast<size_t>(level - 1) : 3;
    const float duration = slot < timeBarByLevel.size() ? timeBarByLevel[slot] : 0.5f;
    Append({old, p, duration, [self, e] {
              PopupDecor* pd = self.get();
              if (!pd) return;
              pd->expCurrent = e;
              // Chests that were waiting before this upgrade open here too, even though it brought
              // no new level.
              pd->OpenChestIfAny(true);
              pd->isCanClose = true;
            }});
  } else if (e < expCurrent) {
    // A level-up replaces the steps still playing or waiting, so its two steps start at once.
    KillSequence();
    Append({old, 100.0f, timeBarLevelUp, nullptr});
    Append({0.0f, p, timeBarLevelUp, [self, e] {
              PopupDecor* pd = self.get();
              if (!pd) return;
              pd->expCurrent = e;
              // The level was stored at the upgrade, but the label changes only after the bar has
              // started over.
              pd->ShowLevel(GameData::RoomLevelCurrent());
              pd->OpenChestIfAny(true);
              pd->isCanClose = true;
            }});
  } else {
    isCanClose = true;
  }
}

void PopupDecor::OpenChestIfAny(bool logged) {
  if (GameData::NumChest1Open() <= 0) return;
  GamePopup::Instance()->ShowPopupChestOpen(engine::Action<>::Bind(this, &PopupDecor::SetupRoomLevel),
                                            transformChestStart.get(), 1);
  if (logged) Control::MyAnalytic::LogEvent(Control::MyAnalytic::OPEN_ROOM_CHEST);
}

// A step starts at once when none is playing; otherwise the OnComplete of the running one reaches
// it through StartNext.
void PopupDecor::Append(BarStep step) {
  pending_.push_back(std::move(step));
  if (!running_.IsActive()) StartNext();
}

void PopupDecor::StartNext() {
  running_ = {};
  if (pending_.empty()) return;
  BarStep step = std::move(pending_.front());
  pending_.pop_front();
  engine::Ref<PopupDecor> self(this);
  running_ = tweens::Float(step.from, step.to, step.duration,
                           [self](float v) {
                             if (PopupDecor* p = self.get()) p->ShowPercent(v);
                           })
                 .SetTarget(this)
                 .OnComplete([self, done = std::move(step.done)] {
                   PopupDecor* p = self.get();
                   if (!p) return;
                   // Cleared before done runs, so a step appended by done can start itself. The
                   // check after it then sees that step active and doesn't start a second one
                   // beside it; self is checked again because done may end the popup.
                   p->running_ = {};
                   if (done) done();
                   if (self.get() && !p->running_.IsActive()) p->StartNext();
                 });
}

void PopupDecor::KillSequence() {
  pending_.clear();
  // The queue and running_ are emptied before the tween is killed through a copy, so code that
  // runs during Kill already finds the sequence idle.
  tweens::TweenBase running = running_;
  running_ = {};
  running.Kill();
}

void PopupDecor::OnDecorFull(DecorItem*) {
  Data::DecorManager* manager = decorManager.get();
  // When a room is full, the screen moves on to the next one; with no next room it stays.
  if (manager && manager->IsNextDecor()) SellectDecor(manager->NextDecor());
}

void PopupDecor::SellectDecor(DecorController* decor) {
  if (!decor) return;
  // Held by Ref because the calls below run code of the manager, and the room is checked again
  // before it is used.
  engine::Ref<DecorController> ref(decor);
  // The id is stored and the manager told before UpdateView, which asks the manager for the
  // current room.
  GameData::IDDecorSellectCurrent(decor->ID());
  if (Data::DecorManager* manager = decorManager.get()) manager->ShowDecorSellectCurrent();
  UpdateView(ref.get());
  if (DecorController* d = ref.get()) {
    d->Init();
    d->ActiveViewDecor(nullptr);
  }
}

void PopupDecor::OnSellectDecor(DecorUISellect* entry) {
  for (auto& [entryRef, roomRef] : dic)
    if (entryRef.get() == entry) {
      SellectDecor(roomRef.get());
      return;
    }
}

void PopupDecor::Hide() {
  if (!isCanClose) return;
  KillSequence();
  // Closed before the close action runs, so the action may open the screen again.
  Close();
  // Called through a local copy, so the function stays alive if the action sets actionClose anew
  // by opening the screen.
  if (auto close = actionClose) close();
}

// Ends the tweens and delayed calls this popup keeps handles to; the stars are not among them and
// destroy themselves at the end of their flight.
void PopupDecor::OnDestroy() {
  KillSequence();
  catchUp_.Kill();
  for (tweens::TweenBase& d : delayed_) d.Kill();
}

}  // namespace Pellar_Tavlin::UI
