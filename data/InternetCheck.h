// InternetCheck: hides a screen that needs the trusted time behind a no-connection overlay, lifted
// once the device is online, the trusted time is known and the device clock matches it.
#pragma once

#include "platform/engine/object/Action.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/system/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Network.h"

namespace Pellar_Tavlin::Control {

class InternetCheck : public engine::Behaviour {
 public:
  // A device clock this many seconds (or more) off the trusted time fails the check.
  static constexpr float MaxClockOffsetSeconds = 180.0f;

  static void Fields(engine::FieldTable<InternetCheck>& t);

  engine::Ref<engine::SceneObject> connection;
  engine::Ref<engine::SceneObject> fade;
  bool isAutoInit = false;
  engine::NetworkReachability reachability = engine::NetworkReachability::NotReachable;
  engine::Action<> ActionNotHaveInternet;
  engine::Action<> ActionHaveInternet;
  engine::Action<> ActionChangeNewDay;

  void Awake() override;
  void Update() override;

  void Init() { Load(); }
  // Shows the overlay and forgets the reachability, so the next frame reports the real state.
  void Load();
  void UpdateDisplay();
  void UpdateDisplayNotInternet();
  void UpdateDisplayOnInternet();

  // The clock check of a trusted time against the device's local time.
  static bool ClockAgrees(engine::DateTime trusted, engine::DateTime deviceNow);

  // Shows or hides the overlay and its fade, without starting the check over.
  void ShowOverlay(bool shown);

 private:
  engine::Coroutine WaitConnectInternet();
  engine::CoroutineHandle waitRoutine_;
};

}  // namespace Pellar_Tavlin::Control
