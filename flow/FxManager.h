// FxManager: where pieces, level maps and screens make their short effects and tutorial objects
// (sparks, fire, wall breaks, the pointing hand, smoke, trails, ...). Copies come from the pools and,
// when asked, go back after a fixed time in game time. CreateObject drops most of a burst of
// identical requests. FxRotation spins an image without end.
#pragma once

#include <memory>

#include "data/Singleton.h"
#include "platform/engine/assets/Template.h"

class FxManager : public Pellar_Tavlin::Pattern::Singleton<FxManager> {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  TemplatePtr fxPinStuck;
  TemplatePtr fxFireSmail;
  TemplatePtr fxFireBig;
  TemplatePtr fxWallBreak;
  TemplatePtr hand;
  TemplatePtr puzzleIcon;
  TemplatePtr fxUnlockDecor;
  TemplatePtr fxFireEvaporation;
  TemplatePtr trail;
  TemplatePtr bag;
  TemplatePtr fxBlink;
  TemplatePtr fxSmokeRoom;
  TemplatePtr fxTargetSpecialBreak;
  TemplatePtr fxCurrent;    // the template of the last throttled request
  int32_t count = 10;       // throttle counter
  int32_t countMax = 8;     // requests dropped after each throttled spawn

  static void Fields(engine::FieldTable<FxManager>& t);

  // Each returns the copy, or null. With release the copy goes back to its pool after the delay;
  // otherwise the caller releases it (PoolManager::ReleaseObject or ReleaseObj). The templates of
  // these seven must be set: a missing one is logged as an error and gives null.
  engine::SceneObject* CreateFxTouch(engine::Vector3 pos, bool release);
  engine::SceneObject* CreateFxFire(engine::Vector3 pos, bool release);
  engine::SceneObject* CreateFxFireBig(engine::Vector3 pos, bool release);
  engine::SceneObject* CreateFxWallBreak(engine::Vector3 pos, bool release);
  engine::SceneObject* CreateFxUnlockDecor(engine::Vector3 pos, bool release);
  engine::SceneObject* CreateHand(engine::Vector3 pos, bool release);    // scale reset to 1
  engine::SceneObject* CreatePuzzle(engine::Vector3 pos, bool release);  // scale reset to 1
  // These may lack their template: they then give null and do nothing. They keep the template's
  // own rotation.
  engine::SceneObject* CreateBlick(engine::Vector3 pos, bool release);
  engine::SceneObject* CreateTrail(engine::Vector3 pos, bool isMore, bool release);
  // With isMore through the throttle of CreateObject (released after 2 s), else CreateFx (1 s).
  engine::SceneObject* CreateFireEvaporation(engine::Vector3 pos, bool isMore, bool release);
  engine::SceneObject* CreateSmokeRoom(engine::Vector3 pos, bool release);
  engine::SceneObject* CreateFxTargetSpecialBreak(engine::Vector3 pos, bool release);
  engine::SceneObject* CreateFx(const TemplatePtr& fx, engine::Vector3 pos, bool release, float timeRelease);
  // Throttled: a burst of requests for one template spawns on the 1st request and then once after
  // every countMax dropped ones; a request for another template starts over. Released after 2 s.
  engine::SceneObject* CreateObject(const TemplatePtr& obj, engine::Vector3 pos, bool release);
  // A new object every call, never pooled and never released here.
  engine::SceneObject* CreateBag(engine::Vector3 pos);

  void ReleaseObj(engine::SceneObject* obj);

 private:
  engine::SceneObject* Required(const TemplatePtr& fx, const char* field, engine::Vector3 pos, bool release,
                                float delay, bool resetScale);
  engine::SceneObject* Optional(const TemplatePtr& fx, engine::Vector3 pos, bool release, float delay);
  void ReleaseLater(engine::SceneObject* copy, float delay);
};

// Spins model about z by 180 degrees a second, without end.
class FxRotation : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> model;

  static void Fields(engine::FieldTable<FxRotation>& t);
  void Start() override;
};
