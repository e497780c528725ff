/*
 * Shows one ghost object at four preset places and sizes, each with a sound. No stage is
 * remembered, so the steps may come in any order or repeat, and the latest one decides what is
 * seen.
 */
#include "pieces/GhostInProgress.h"

#include "data/AudioManager.h"

void GhostInProgress::Fields(engine::FieldTable<GhostInProgress>& t) {
  t.Field("ghost", &GhostInProgress::ghost)
      .Field("m_transform1", &GhostInProgress::m_transform1)
      .Field("m_transform2", &GhostInProgress::m_transform2)
      .Field("m_transform3", &GhostInProgress::m_transform3)
      .Field("m_transform4", &GhostInProgress::m_transform4)
      .Field("scale1", &GhostInProgress::scale1, 0.5f)
      .Field("scale2", &GhostInProgress::scale2, 0.7f)
      .Field("scale3", &GhostInProgress::scale3, 0.9f)
      .Field("scale4", &GhostInProgress::scale4, 2.0f)
      .Field("soundAppear", &GhostInProgress::soundAppear)
      .Field("soundScale", &GhostInProgress::soundScale)
      .Field("soundEnd", &GhostInProgress::soundEnd);
}

// The sound plays even when there is no ghost. The local position is copied unconverted, so ghost
// and point line up only if their parents share the same space.
void GhostInProgress::Step(const Sound& sound, const engine::Ref<engine::SceneObject>& point, float scale) {
  Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioFx(&sound);
  engine::SceneObject* g = ghost.get();
  if (!g) return;
  if (const engine::SceneObject* p = point.get()) g->transform()->localPosition(p->transform()->localPosition());
  g->transform()->localScale(engine::Vector3(scale, scale, scale));
}
