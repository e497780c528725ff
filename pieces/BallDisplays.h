// Two small displays of the ball family: RingBox, the ring box whose picture changes when it is handed
// over, and Gift, a screen's gift box played through its skeleton (idle, shake, open).
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

class RingBox : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> m_model;
  engine::SpriteRef m_spriteChange;
  engine::Ref<engine::SceneObject> LightFx;

  static void Fields(engine::FieldTable<RingBox>& t);

  // Shows m_spriteChange and hides the glow; a missing part is skipped.
  void ChangeSprite();
};

class Gift : public engine::Behaviour {
 public:
  engine::Ref<skeleton::SkeletonAnimation> gift;
  // The same box drawn on a screen's canvas; played when no world skeleton is set.
  engine::Ref<skeleton::SkeletonGraphic> giftGraphic;
  std::string animIdle, animShake, animOpen1, animOpen2, animIdleOpen;

  static void Fields(engine::FieldTable<Gift>& t);

  // Each loops its animation on track 0, replacing what plays there; nothing without a ready skeleton.
  void Idle();
  void Shake();
  void IdleOpen();
  // animOpen1 once, then animOpen2 looping, then actionComplete (may be empty). Without a ready
  // skeleton actionComplete runs at once, so a claim never waits for a picture.
  void Open(std::function<void()> actionComplete);

 private:
  skeleton::TrackEntry* Play(const std::string& name, bool loop);
  skeleton::SkeletonPlayer* Player() const;
};
