/*
 * Spawns short-lived effect copies through two helpers: Required logs a template that is not set,
 * Optional quietly returns null. Both can pass the copy to ReleaseLater, whose coroutine hands it
 * back to the pool. CreateObject puts a throttle in front of Optional; its state, fxCurrent and
 * count, is shared by all callers, so requests that alternate between two templates are not held
 * back. CreateBag bypasses the pools, and FxRotation stands apart with its own endless tween.
 */
#include "flow/FxManager.h"

#include "data/util/Waits.h"
#include "flow/PoolManager.h"
#include "platform/tweens/Tweens.h"

namespace {

// The rotation in the template is optional and given as Euler angles; without one the copy is
// spawned unrotated.
engine::Quaternion TemplateRotation(const engine::Template& t) {
  const auto& r = t.Root().placement.rotation;
  return r ? engine::Quaternion::Euler(r->x, r->y, r->z) : engine::Quaternion::identity();
}

}  // namespace

void FxManager::Fields(engine::FieldTable<FxManager>& t) {
  t.Field("dontDestroy", &FxManager::dontDestroy)
      .Field("fxPinStuck", &FxManager::fxPinStuck)
      .Field("fxFireSmail", &FxManager::fxFireSmail)
      .Field("fxFireBig", &FxManager::fxFireBig)
      .Field("fxWallBreak", &FxManager::fxWallBreak)
      .Field("hand", &FxManager::hand)
      .Field("puzzleIcon", &FxManager::puzzleIcon)
      .Field("fxUnlockDecor", &FxManager::fxUnlockDecor)
      .Field("fxFireEvaporation", &FxManager::fxFireEvaporation)
      .Field("trail", &FxManager::trail)
      .Field("bag", &FxManager::bag)
      .Field("fxBlink", &FxManager::fxBlink)
      .Field("fxSmokeRoom", &FxManager::fxSmokeRoom)
      .Field("fxTargetSpecialBreak", &FxManager::fxTargetSpecialBreak)
      .Field("count", &FxManager::count, 10)
      .Field("countMax", &FxManager::countMax, 8);
}

void FxManager::ReleaseLater(engine::SceneObject* copy, float delay) {
  // The callback looks the copy up again when the wait ends. It releases the copy even if a caller
  // has already done so by hand, so ask for a timed release or release it yourself, not both.
  engine::Ref<engine::SceneObject> held(copy);
  // The wait belongs to this manager: when it goes, the copy stays until the next release-all.
  StartCoroutine(Util::WaitTime(delay, [held]() { PoolManager::ReleaseObject(held.get()); }));
}

engine::SceneObject* FxManager::Required(const TemplatePtr& fx, const char* field, engine::Vector3 pos, bool release,
                                         float delay, bool resetScale) {
  if (!fx) {
    engine::Log::Error(std::string("FxManager: the template '") + field + "' is not set");
    return nullptr;
  }
  engine::SceneObject* copy = PoolManager::SpawnObject(fx, pos, engine::Quaternion::identity());
  if (!copy) return nullptr;
  // Overwrites whatever scale the copy arrives with, so callers can scale from a known 1; the
  // menu's hand, for one, is then halved to 0.5.
  if (resetScale) copy->transform()->localScale(engine::Vector3::one());
  if (release) ReleaseLater(copy, delay);
  return copy;
}

engine::SceneObject* FxManager::Optional(const TemplatePtr& fx, engine::Vector3 pos, bool release, float delay) {
  if (!fx) return nullptr;
  engine::SceneObject* copy = PoolManager::SpawnObject(fx, pos, TemplateRotation(*fx));
  if (copy && release) ReleaseLater(copy, delay);
  return copy;
}

engine::SceneObject* FxManager::CreateFxTouch(engine::Vector3 pos, bool release) {
  return Required(fxPinStuck, "fxPinStuck", pos, release, 2.0f, false);
}
engine::SceneObject* FxManager::CreateFxFire(engine::Vector3 pos, bool release) {
  return Required(fxFireSmail, "fxFireSmail", pos, release, 2.0f, false);
}
engine::SceneObject* FxManager::CreateFxFireBig(engine::Vector3 pos, bool release) {
  return Required(fxFireBig, "fxFireBig", pos, release, 2.0f, false);
}
engine::SceneObject* FxManager::CreateFxWallBreak(engine::Vector3 pos, bool release) {
  return Required(fxWallBreak, "fxWallBreak", pos, release, 2.0f, false);
}
engine::SceneObject* FxManager::CreateFxUnlockDecor(engine::Vector3 pos, bool release) {
  return Required(fxUnlockDecor, "fxUnlockDecor", pos, release, 2.0f, false);
}
engine::SceneObject* FxManager::CreateHand(engine::Vector3 pos, bool release) {
  return Required(hand, "hand", pos, release, 2.0f, true);
}
engine::SceneObject* FxManager::CreatePuzzle(engine::Vector3 pos, bool release) {
  return Required(puzzleIcon, "puzzleIcon", pos, release, 2.0f, true);
}
engine::SceneObject* FxManager::CreateBlick(engine::Vector3 pos, bool release) {
  return Optional(fxBlink, pos, release, 1.0f);
}
engine::SceneObject* FxManager::CreateTrail(engine::Vector3 pos, bool /*isMore*/, bool release) {
  return Optional(trail, pos, release, 1.0f);
}
engine::SceneObject* FxManager::CreateFireEvaporation(engine::Vector3 pos, bool isMore, bool release) {
  if (!fxFireEvaporation) return nullptr;
  // The throttled path may return null although the template is set.
  if (isMore) return CreateObject(fxFireEvaporation, pos, release);
  return CreateFx(fxFireEvaporation, pos, release, 1.0f);
}
engine::SceneObject* FxManager::CreateSmokeRoom(engine::Vector3 pos, bool release) {
  return Optional(fxSmokeRoom, pos, release, 3.0f);
}
engine::SceneObject* FxManager::CreateFxTargetSpecialBreak(engine::Vector3 pos, bool release) {
  return Optional(fxTargetSpecialBreak, pos, release, 1.0f);
}
engine::SceneObject* FxManager::CreateFx(const TemplatePtr& fx, engine::Vector3 pos, bool release, float timeRelease) {
  return Optional(fx, pos, release, timeRelease);
}

// With countMax at 8, the first request sets count to 8 and spawns. The next eight take it from 7
// down to 0 and are dropped; the one after makes it -1, resets it to 8 and spawns. In an unbroken
// run that means requests 1, 10, 19 and so on.
engine::SceneObject* FxManager::CreateObject(const TemplatePtr& obj, engine::Vector3 pos, bool release) {
  if (!obj) return nullptr;
  bool spawn = false;
  if (obj != fxCurrent) {
    fxCurrent = obj;
    count = countMax;
    spawn = true;
  } else {
    --count;
    if (count < 0) {
      count = countMax;
      spawn = true;
    } else if (count == countMax) {
      spawn = true;
    }
  }
  // A dropped request looks the same to the caller as a missing template, so the result must be
  // checked before use.
  if (!spawn) return nullptr;
  return Optional(obj, pos, release, 2.0f);
}

engine::SceneObject* FxManager::CreateBag(engine::Vector3 pos) {
  if (!bag) {
    engine::Log::Error("FxManager: the template 'bag' is not set");
    return nullptr;
  }
  // The caller owns this object and has to destroy it, since no pool or timer will take it back.
  return bag->Instantiate(pos, engine::Quaternion::identity());
}

void FxManager::ReleaseObj(engine::SceneObject* obj) { PoolManager::ReleaseObject(obj); }

void FxRotation::Fields(engine::FieldTable<FxRotation>& t) { t.Field("model", &FxRotation::model); }

void FxRotation::Start() {
  engine::SceneObject* m = model.get();
  if (!m) return;
  // Incremental starts each loop from where the last one ended, so the angle runs 180, 360, 540;
  // Restart would snap the model back every half turn.
  tweens::DORotate(m->transform(), engine::Vector3(0, 0, 180), 1.0f)
      .SetEase(tweens::Ease::Linear)
      .SetLoops(-1, tweens::LoopType::Incremental);
}
