// GhostInProgress: the ghost that haunts a three-stage level. It appears small, grows at each stage
// the player reaches, and swells over the scene when the level is lost. Each step puts the ghost at
// its point (local position) and scale and plays that step's sound.
#pragma once

#include "data/Sound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class GhostInProgress : public engine::Behaviour {
 public:
  using Sound = Pellar_Tavlin::Data::Sound;

  engine::Ref<engine::SceneObject> ghost;
  // Where the ghost stands at the start, at stages two and three, and on the loss.
  engine::Ref<engine::SceneObject> m_transform1, m_transform2, m_transform3, m_transform4;
  float scale1 = 0.5f, scale2 = 0.7f, scale3 = 0.9f, scale4 = 2.0f;
  Sound soundAppear, soundScale, soundEnd;

  static void Fields(engine::FieldTable<GhostInProgress>& t);

  void Init() { Step(soundAppear, m_transform1, scale1); }
  void GotoProgress2() { Step(soundScale, m_transform2, scale2); }
  void GotoProgress3() { Step(soundScale, m_transform3, scale3); }
  void GotoLose() { Step(soundEnd, m_transform4, scale4); }

 private:
  // The sound, then the ghost to the point's local position (kept when the point is missing) and
  // the scale on all axes.
  void Step(const Sound& sound, const engine::Ref<engine::SceneObject>& point, float scale);
};
