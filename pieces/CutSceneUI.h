// CutSceneUI: runs a cut scene's timeline state with a skip button. The button shows after
// timeShowButtonSkip seconds; the completion runs once, at the end of the state's clip or at a skip,
// whichever comes first. Both waits belong to the object and stop when it is disabled.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/media/Animator.h"

class CutSceneUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> action;
  std::string actionName = "Action";
  engine::Ref<engine::SceneObject> btnSkip;
  float timeShowButtonSkip = 1.0f;
  std::function<void()> actionDone;
  engine::CoroutineHandle waitAction;
  engine::Action<> ActionSkip{engine::EventName{"ActionSkip"}};

  // Binds the skip button to Skip.
  void Awake() override;
  // A disabled scene runs nothing more, not even a later Skip.
  void OnDisable() override;

  // Plays actionName on the timeline and runs actionCompleted after its clip's length (4 s without
  // such a clip). A run still pending is replaced.
  void Run(std::function<void()> actionCompleted);
  // Runs the completion and then ActionSkip, once per run; the button hides and the clip's end then
  // runs nothing.
  void Skip();

  static void Fields(engine::FieldTable<CutSceneUI>& t);

 private:
  engine::Coroutine ShowButtonAfter(float seconds);
  engine::Coroutine CompleteAfter(float seconds);
  void StopWaits();
  // Ends the run: the completion handed over once, none left behind.
  std::function<void()> TakeCompletion();

  engine::CoroutineHandle waitButton_;
  bool running_ = false;
};

// The cut scene in which Santa asks the daughter for help; driven by code through Run.
class CutSceneHelpSanta : public CutSceneUI {
 public:
  static void Fields(engine::FieldTable<CutSceneHelpSanta>& t) { t.Inherit<CutSceneUI>(); }
};
