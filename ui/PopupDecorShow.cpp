/*
 * Initialize shows one room and moves the stored room index on when the next room is due; Hide
 * closes and tells the callback whether that happened. While IsShowDecorInGame is unset, the
 * mother and the button show at once; after that the mother stays hidden and the button waits. The
 * waiting call sits in _pending, which Initialize, Hide and OnDestroy clear.
 */
#include "ui/PopupDecorShow.h"

#include <string>

#include "data/GameData.h"
#include "data/util/Waits.h"
#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::UI {

using Data::DecorController;
using Data::GameData;

void PopupDecorShow::Fields(engine::FieldTable<PopupDecorShow>& t) {
  t.Inherit<PopupBase>();
  t.Ref("decorManager", &PopupDecorShow::decorManager)
      .Ref("btnContinue", &PopupDecorShow::btnContinue)
      .Ref("mother", &PopupDecorShow::mother)
      .Field("timeDelayContinue", &PopupDecorShow::timeDelayContinue, 3.0f);
}

void PopupDecorShow::OnCreate() {
  if (ButtonBase* b = btnContinue.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupDecorShow::Hide));
}

void PopupDecorShow::Initialize(std::function<void(bool)> close) {
  KillPending();
  actionClose = std::move(close);
  Data::DecorManager* manager = decorManager.get();
  if (manager) {
    // Switching a room off can run its own code, so the loop walks a copy that a change to decors
    // cannot upset.
    const std::vector<engine::Ref<DecorController>> rooms = manager->decors;
    for (const engine::Ref<DecorController>& ref : rooms)
      if (DecorController* room = ref.get()) room->gameObject()->SetActive(false);
  }

  DecorController* current = manager ? manager->DecorCurrent() : nullptr;
  decorCurrent = current;
  if (current) {
    current->DeactiveViewDecor();
    current->gameObject()->SetActive(true);
    current->Init();
    const auto click = engine::Action<Data::DecorItem*>::Bind(this, &PopupDecorShow::OnClickItem);
    for (const engine::Ref<Data::DecorItem>& ref : current->items)
      if (Data::DecorItem* item = ref.get()) item->ActionClick = click;
  }

  // Read before the index moves and CheckNextNewDecor runs, and kept for Hide. From index 2 the
  // stored index becomes 3, and the event carries 3 because it is read back after the step.
  isNextDecor = manager && manager->IsNextDecor();
  if (isNextDecor) {
    GameData::RoomIndexCurrent(GameData::RoomIndexCurrent() + 1);
    Control::MyAnalytic::LogEvent(
        Control::MyAnalytic::FormatName(Control::MyAnalytic::ROOM_UNLOCK, std::to_string(GameData::RoomIndexCurrent())));
  }
  if (manager) manager->CheckNextNewDecor();

  if (engine::SceneObject* m = mother.get()) m->SetActive(false);
  ButtonBase* button = btnContinue.get();
  if (GameData::IsShowDecorInGame()) {
    if (!button) return;
    // Offered later with its pop-in; a later opening drops this one's offer.
    engine::SceneObject* obj = button->gameObject();
    obj->SetActive(false);
    engine::Ref<engine::SceneObject> target(obj);
    // The wait is 3 seconds unless the template sets another; the Ref lets the call do nothing if
    // the button is gone by then.
    _pending.push_back(tweens::DelayedCall(
        timeDelayContinue,
        [target] {
          engine::SceneObject* o = target.get();
          if (!o) return;
          Common::Extension::DoScale(o, 1.25f, 0.25f, 0.15f, nullptr, tweens::Ease::InExpo);
          o->SetActive(true);
        },
        false));
  } else {
    GameData::IsShowDecorInGame(true);
    if (engine::SceneObject* m = mother.get()) m->SetActive(true);
    if (button) button->gameObject()->SetActive(true);
  }
}

void PopupDecorShow::OnClickItem(Data::DecorItem* item) {
  if (item) item->View();
}

void PopupDecorShow::Hide() {
  // Hiding before the wait is over would otherwise pop the button in on a closed screen.
  KillPending();
  // Both values are taken before Close, so the callback gets this opening's result whatever
  // closing changes.
  std::function<void(bool)> close = actionClose;
  const bool next = isNextDecor;
  Close();
  if (close) close(next);
}

void PopupDecorShow::KillPending() {
  for (const tweens::Tween& t : _pending) t.Kill();
  _pending.clear();
}

void PopupDecorShow::OnDestroy() { KillPending(); }

}  // namespace Pellar_Tavlin::UI
