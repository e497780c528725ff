/*
 * Shows one stage object at a time by switching entries of ListProcess on and off. Awake resets to
 * the first, GoToProcess2 and GoToProcess3 each hand over between two fixed indexes through
 * Switch, and GoToEnd moves the whole indicator. No current stage is stored, so the calls have to
 * come in stage order.
 */
#include "flow/LevelProgressUI.h"

#include "data/util/Waits.h"
#include "platform/tweens/Tweens.h"

void LevelProgressUI::Fields(engine::FieldTable<LevelProgressUI>& t) {
  t.Field("ListProcess", &LevelProgressUI::ListProcess)
      .Field("Process2Point", &LevelProgressUI::Process2Point)
      .Field("Process3Point", &LevelProgressUI::Process3Point)
      .Field("numProcess", &LevelProgressUI::numProcess, 2);
}

engine::SceneObject* LevelProgressUI::Entry(std::size_t index) const {
  return index < ListProcess.size() ? ListProcess[index].get() : nullptr;
}

void LevelProgressUI::Awake() {
  if (ListProcess.size() < 3)
    engine::Log::Error("LevelProgressUI on '" + gameObject()->name() + "': ListProcess needs 3 entries, has " +
                       std::to_string(ListProcess.size()));
  if (engine::SceneObject* e = Entry(0)) e->SetActive(true);
  if (engine::SceneObject* e = Entry(1)) e->SetActive(false);
  if (engine::SceneObject* e = Entry(2)) e->SetActive(false);
}

// Entry gives null for an index past the list, so a short list hides the old stage and shows
// nothing instead of reading out of range.
void LevelProgressUI::Switch(std::size_t from, std::size_t to) {
  if (engine::SceneObject* e = Entry(from)) e->SetActive(false);
  engine::SceneObject* next = Entry(to);
  if (!next) return;
  next->SetActive(true);
  Pellar_Tavlin::Common::Extension::DoScale(next, 1.25f, 0.25f, 0.15f, nullptr, tweens::Ease::InExpo);
}

void LevelProgressUI::GoToProcess2() { Switch(0, 1); }

void LevelProgressUI::GoToProcess3() { Switch(1, 2); }

void LevelProgressUI::GoToEnd() {
  tweens::DOMoveY(transform(), kEndHeight, 0.5f).SetEase(tweens::Ease::InBack).SetDelay(1.0f);
}
