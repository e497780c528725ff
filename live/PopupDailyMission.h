// PopupDailyMission: the daily mission screen: the mission's goal and gift (MissionItem), outfit
// previews of the mother and the daughter, a play button that starts the next mission level and the
// countdown to the end of the day. The mission is reset once per day of the trusted clock, so the
// screen stays behind its connection overlay until the clock has the server's time; offline it shows
// the overlay with the play button, which does nothing until then.
#pragma once

#include <functional>

#include "live/MissionItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/ui/Label.h"
#include "ui/PlayerSkin.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupDailyMission : public PopupBase {
 public:
  engine::Ref<engine::SceneObject> connection;  // the no-connection overlay
  engine::Ref<ButtonBase> btnPlay;
  engine::Ref<engine::SceneObject> fade;  // under the overlay
  engine::Ref<MissionItem> missionItem;
  engine::Ref<engine::Label> txtRemaind;  // the rest of the day, "hh:mm:ss"
  engine::Ref<Data::PlayerSkinUI> mother;
  engine::Ref<Data::PlayerSkinUI> daughter;
  engine::Ref<ButtonBase> btnClose;
  std::function<void()> actionClose;
  // The reachability the display was last made for.
  engine::NetworkReachability reachability = engine::NetworkReachability::NotReachable;

  static void Fields(engine::FieldTable<PopupDailyMission>& t);

  // Keeps the callback. A new day that came while the screen was closed reloads at once; otherwise
  // the screen listens for one. It listens to the clock's seconds for the countdown, then shows the
  // previews, the mission and the connection state. Listening is never doubled on a reused screen.
  void Initialize(std::function<void()> actionClose);
  // A new day: clears the day flags and shows the mission again (which waits for the server time).
  void OnReloadData();
  // The previews wear the hats the outfit prizes tease ("Hat7", "Hat9"); nothing is stored.
  void UpdateAnim();
  // Overlay and play button hidden, reachability forgotten (so the next frame decides again), and the
  // mission shown at the levels played so far.
  void Load();
  // Offline: play button, fade and overlay. Online: asks for the server time and waits for it; once
  // it is known a new day resets the mission (once per day), the overlay lifts and the play button
  // shows while the goal is not met.
  void UpdateDisplay();
  void Update() override;
  // The clock's rest-of-day text into txtRemaind.
  void OnUpdateRemind();
  // New shuffled mission levels counted from 1, and a fresh mission.
  void Reset();
  // The play button: nothing until the server time is known; then the day's first start is logged,
  // a mission level is chosen, every popup goes and the gameplay scene loads.
  void StartGame();
  // The close button: stops listening to the clock, closes, then runs the opener's callback (after
  // closing, so the callback may open the screen again).
  void Back();

  void OnDisable() override;

 protected:
  void OnCreate() override;

 private:
  void Unsubscribe();
  engine::Coroutine WaitServerTime();
  engine::CoroutineHandle waitRoutine_;
};

}  // namespace Pellar_Tavlin::UI
