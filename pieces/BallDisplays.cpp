/*
 * Drives two small displays: a ring box that swaps its picture, and a gift box whose animations
 * all go through Play on whichever skeleton Player picks. Open chains two animations by listening
 * for the first one's completion.
 */
#include "pieces/BallDisplays.h"

#include <utility>

#include "platform/skeleton/AnimationState.h"

void RingBox::Fields(engine::FieldTable<RingBox>& t) {
  t.Field("m_model", &RingBox::m_model).Field("m_spriteChange", &RingBox::m_spriteChange).Field("LightFx", &RingBox::LightFx);
}

void RingBox::ChangeSprite() {
  if (engine::SpriteRenderer* m = m_model.get()) m->sprite = m_spriteChange;
  if (engine::SceneObject* light = LightFx.get()) light->SetActive(false);
}

void Gift::Fields(engine::FieldTable<Gift>& t) {
  t.Field("gift", &Gift::gift)
      .Field("giftGraphic", &Gift::giftGraphic)
      .Field("animIdle", &Gift::animIdle)
      .Field("animShake", &Gift::animShake)
      .Field("animOpen1", &Gift::animOpen1)
      .Field("animOpen2", &Gift::animOpen2)
      .Field("animIdleOpen", &Gift::animIdleOpen);
}

skeleton::SkeletonPlayer* Gift::Player() const {
  if (skeleton::SkeletonAnimation* g = gift.get()) return g;
  return giftGraphic.get();
}

skeleton::TrackEntry* Gift::Play(const std::string& name, bool loop) {
  skeleton::SkeletonPlayer* g = Player();
  // Callers read the null result as "nothing is playing"; Open uses it to finish at once.
  if (!g || !g->IsValid()) return nullptr;
  return g->AnimationState()->SetAnimation(0, name, loop);
}

void Gift::Idle() { Play(animIdle, true); }
void Gift::Shake() { Play(animShake, true); }
void Gift::IdleOpen() { Play(animIdleOpen, true); }

void Gift::Open(std::function<void()> actionComplete) {
  skeleton::TrackEntry* entry = Play(animOpen1, false);
  if (!entry) {
    if (actionComplete) actionComplete();
    return;
  }
  // The box may be destroyed before the lid animation ends. The handler then skips the second
  // animation but still runs actionComplete.
  engine::Ref<Gift> self(this);
  // One-shot: the first completion of the opening moves on; the entry is replaced right after.
  auto done = std::make_shared<bool>(false);
  entry->Complete += [self, done, actionComplete](skeleton::TrackEntry*) {
    // The flag is shared so that copies of the handler see the same value, and it is set before
    // the calls below, which could otherwise run twice.
    if (*done) return;
    *done = true;
    if (Gift* me = self.get()) me->Play(me->animOpen2, true);
    if (actionComplete) actionComplete();
  };
}
