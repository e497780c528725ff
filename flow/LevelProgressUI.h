// The stage indicator of staged levels: LevelProgressUI shows which stage is played (one object per
// stage), pulses the new one and finally flies off the top of the screen. LevelMapProgress marks a
// stage's root object; GamePlayViewPresenter is the gameplay view's empty presenter.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class LevelMapProgress : public engine::Behaviour {
 public:
  static void Fields(engine::FieldTable<LevelMapProgress>&) {}
};

class GamePlayViewPresenter : public engine::Behaviour {
 public:
  static void Fields(engine::FieldTable<GamePlayViewPresenter>&) {}
};

class LevelProgressUI : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> ListProcess;  // one per stage, at least 3
  engine::Ref<engine::SceneObject> Process2Point;
  engine::Ref<engine::SceneObject> Process3Point;
  int32_t numProcess = 2;

  // Where GoToEnd sends the indicator: an absolute world height above the top of the screen.
  static constexpr float kEndHeight = 20.0f;

  static void Fields(engine::FieldTable<LevelProgressUI>& t);

  // Shows entry 0 and hides entries 1 and 2. Fewer than 3 entries is a level error, logged once here.
  void Awake() override;

  void GoToProcess2();
  void GoToProcess3();
  // After 1 s, moves up to kEndHeight over 0.5 s (InBack), only vertically.
  void GoToEnd();

 private:
  void Switch(std::size_t from, std::size_t to);
  engine::SceneObject* Entry(std::size_t index) const;
};
