// Which per-frame hooks the frame loop calls: decided per class where the class is known, so empty
// defaults are skipped; a behaviour made where its class is not known has every hook called.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

struct NoHooks : Behaviour {
  void Start() override {}  // not a per-frame hook
};
struct PublicUpdate : Behaviour {
  void Update() override { calls.push_back("PublicUpdate.Update"); }
};
struct InheritsUpdate : PublicUpdate {};
class PrivateLate : public Behaviour {
  void LateUpdate() override { calls.push_back("PrivateLate.LateUpdate"); }
};
class ProtectedFixed : public Behaviour {
 protected:
  void FixedUpdate() override { calls.push_back("ProtectedFixed.FixedUpdate"); }
};
struct AllThree : Behaviour {
  void FixedUpdate() override {}
  void Update() override {}
  void LateUpdate() override {}
};

constexpr uint8_t F = Behaviour::kFixedUpdateHook, U = Behaviour::kUpdateHook, L = Behaviour::kLateUpdateHook;
static_assert(Behaviour::FrameHooksOf<NoHooks>() == 0);
static_assert(Behaviour::FrameHooksOf<PublicUpdate>() == U);
static_assert(Behaviour::FrameHooksOf<InheritsUpdate>() == U);
static_assert(Behaviour::FrameHooksOf<PrivateLate>() == L);
static_assert(Behaviour::FrameHooksOf<ProtectedFixed>() == F);
static_assert(Behaviour::FrameHooksOf<AllThree>() == (F | U | L));

TEST(FrameHooksTest, EachWayOfMakingABehaviourRecordsWhatItsClassOverrides) {
  Runtime runtime;
  ComponentRegistry registry;
  registry.Register<PrivateLate>("PrivateLate");
  registry.Register<NoHooks>("NoHooks");
  SceneObject* o = SceneObject::Create("o");

  struct Case {
    const char* how;
    Behaviour* made;
    uint8_t hooks;
  };
  const Case cases[] = {
      {"AddComponent, no hook", o->AddComponent<NoHooks>(), 0},
      {"AddComponent, inherited Update", o->AddComponent<InheritsUpdate>(), U},
      {"registry, private LateUpdate",
       static_cast<Behaviour*>(o->AttachComponent(registry.Find("PrivateLate")->Create())), L},
      {"registry, no hook", static_cast<Behaviour*>(o->AttachComponent(registry.Find("NoHooks")->Create())), 0},
      // Made where the class is unknown: every hook is called, and the empty ones do nothing.
      {"attached as made elsewhere", static_cast<Behaviour*>(o->AttachComponent(std::make_unique<ProtectedFixed>())),
       Behaviour::kAllFrameHooks},
  };
  for (const Case& c : cases) EXPECT_EQ(c.made->frameHooks(), c.hooks) << c.how;

  calls.clear();
  runtime.Frame(1.0f / 60.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"ProtectedFixed.FixedUpdate", "PublicUpdate.Update",
                                             "PrivateLate.LateUpdate"}));
}

}  // namespace
