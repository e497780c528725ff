/*
 * Chains two skeleton animations on one track: the first plays once, and its first completion
 * report starts the second as a loop, provided the animator still exists by then.
 */
#include "pieces/ContainerHeater2.h"

#include <memory>

#include "data/util/Waits.h"
#include "pieces/ContainerSkeletonAnimator.h"

void ContainerHeater2::Fields(engine::FieldTable<ContainerHeater2>& t) {
  t.Inherit<Container>()
      .Field("animator", &ContainerHeater2::animator)
      .Field("animLose1", &ContainerHeater2::animLose1, std::string("lose1"))
      .Field("animLose2", &ContainerHeater2::animLose2, std::string("lose2"));
}

void ContainerHeater2::SetWrong() {
  Container::SetWrong();
  auto* a = animator.get();
  if (!a) return;
  container_skeleton::Ready(a);
  // The callback may run after this container is gone, so it captures the animator's Ref and a
  // copy of the second name instead of reaching through this.
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> held(a);
  const std::string then = animLose2;
  // A looping entry reports every loop; the first report is the one that counts.
  auto started = std::make_shared<bool>(false);
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(animLose1, 0, false, 1.0f), [held, then, started] {
    if (*started) return;
    *started = true;
    if (auto* anim = held.get()) anim->PlayAnimation(then, 0, true, 1.0f);
  });
}
