// BGProgressWindow: the progress backdrop with an animated window. Each finished half is preceded by
// a flight of coins toward it; a lost level opens the window on a snowy night.
#pragma once

#include <string>

#include "pieces/BGProgress.h"

class CoinFxMove;

class BGProgressWindow : public BGProgress {
 public:
  static constexpr float kHalfCoinDelay = 0.5f;
  static constexpr float kHalfShowDelay = 1.5f;
  static constexpr float kWinShowDelay = 2.0f;
  static constexpr float kWindowHideDelay = 0.5f;

  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> skeWindow;
  engine::Ref<engine::SceneObject> oldBed;
  std::string Close = "close", Open = "open", Open2 = "open2";
  engine::Ref<engine::SceneObject> FxSnow;
  engine::Ref<CoinFxMove> coinFx;

  static void Fields(engine::FieldTable<BGProgressWindow>& t);

  void Start() override;
  void WinHaftProgress(engine::Vector3 PosCoinStart) override;
  void Win(engine::Vector3 PosCoinStart) override;
  void Lose() override;

 private:
  engine::Coroutine HalfRoutine(engine::Vector3 from);
  engine::Coroutine WinRoutine();
};
