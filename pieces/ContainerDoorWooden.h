// ContainerDoorWooden: the doorway a classic level builds a wooden door into. Loose planks wait in
// it; the first accepted ball that lands starts the build, and only once the build has played out
// does the finished door show on winning (a door that no ball reached keeps its waiting look). A
// rejected ball (fire) flares up on it; losing leaves the burnt doorway with the snow blowing in.
// Like every door, it also completes its balls late and breaks at once on a rejected one.
#pragma once

#include <string>

#include "pieces/AnimatorComponent.h"
#include "pieces/Container.h"

class ContainerDoorWooden : public Container {
 public:
  // How long the build plays before the finished door may show, and how long the fire flares.
  static constexpr float kBuildSeconds = 2.0f;
  static constexpr float kFireSeconds = 2.0f;

  std::string idle = "idle", build = "build";
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  bool isStartAnimWin = false;
  bool isEndAnimWin = false;
  engine::Ref<engine::SceneObject> FxSnow;
  engine::Ref<engine::SceneObject> FxFire;

  static void Fields(engine::FieldTable<ContainerDoorWooden>& t);

  // The container's, then the finished door once the build has ended.
  void Update() override;
  // Waits for the end of the build, then the finished door.
  void SetUpCorrect() override;
  // The burnt doorway and the snow.
  void SetUpBallWrong() override;
  // The container's, then the build or the flare.
  void OnCollisionEnterBoxEvent(engine::SceneObject* go) override;

 protected:
  // The container's, then the waiting planks.
  void Create() override;

 private:
  // The finished door, the snow and the planks gone.
  void ShowFinishedDoor();
  bool waitingForBuild_ = false;
};
