#include "pieces/Thief.h"

#include "flow/FxManager.h"
#include "platform/skeleton/Skeleton.h"

void Thief::Fields(engine::FieldTable<Thief>& t) {
  t.Field("idle", &Thief::idle, std::string("idle"))
      .Field("win", &Thief::win, std::string("win"))
      .Field("lose", &Thief::lose, std::string("lose"))
      .Field("coin", &Thief::coin)
      .Field("isLose", &Thief::isLose)
      .Field("animator", &Thief::animator);
}

void Thief::Awake() {
  if (!animator) animator = GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true);
  Play(idle, true);
}

void Thief::Play(const std::string& name, bool loop) {
  if (auto* a = animator.get()) a->PlayAnimation(name, 0, loop, 1.0f);
}

void Thief::Lose() {
  if (isLose) return;
  isLose = true;
  Play(lose, false);
}

void Thief::Win() {
  if (isLose) return;
  Play(win, true);
}

void Couple::Fields(engine::FieldTable<Couple>& t) {
  t.Inherit<Thief>()
      .Field("couple", &Couple::couple)
      .Field("skin1", &Couple::skin1, std::string("skin1"))
      .Field("skin2", &Couple::skin2, std::string("skin2"))
      .Field("fxChangeSkin", &Couple::fxChangeSkin);
}

void Couple::Awake() {
  Thief::Awake();
  UseSkin(skin1);
}

void Couple::UseSkin(const std::string& name) {
  skeleton::SkeletonAnimation* ske = couple.get();
  if (!ske || !ske->skeleton) return;
  if (!ske->skeleton->SetSkin(name))
    engine::Log::Warning("Couple '" + gameObject()->name() + "': no skin named '" + name + "'");
  ske->skeleton->SetToSetupPose();
}

void Couple::ChangeSkin() {
  if (isLose || !gameObject()->activeInHierarchy()) return;
  if (fxChangeSkin)
    if (FxManager* fx = FxManager::Instance())
      fx->CreateFx(fxChangeSkin, transform()->position() + engine::Vector3(0.0f, kChangeSkinFxHeight, 0.0f), true,
                   kChangeSkinFxRelease);
  StartCoroutine(ChangeSkinLater());
}

engine::Coroutine Couple::ChangeSkinLater() {
  engine::Ref<Couple> self(this);
  co_await engine::WaitForSeconds(kChangeSkinDelay);
  if (Couple* me = self.get()) me->UseSkin(me->skin2);
}
