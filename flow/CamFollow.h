// CamFollow: the level camera's rig. Each level starts it from the place and size it had when it was
// created; a level map may have it track a ball up and down (x stays put, and the camera sits
// kFollowDrop below the ball or below its start, whichever is higher); at a level's end the room
// shot glides and zooms onto a point while the result popup grows to full size.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Camera.h"
#include "platform/tweens/Tween.h"

class CamFollow : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> objectToFollow;
  bool beginFollow = false;  // room shot running
  engine::Ref<engine::SceneObject> popup;
  float speedRoom = 2.0f;         // per second
  float speedMove = 5.0f;         // per second
  float camSize = 2.5f;           // room-shot size in classic levels
  float camSizeGamePlay2 = 5.0f;  // room-shot size in hero levels
  engine::Ref<engine::Camera> _myCam;
  engine::Vector3 position;
  float interpolation = 0.0f;
  float timeSmooth = 0.0f;
  engine::Vector3 popupScaleDefaut = engine::Vector3::one();
  engine::Vector3 camPositionDefaut;
  float camSizeDefaut = 8.0f;
  engine::Vector3 offset = engine::Vector3::one();
  tweens::Tweener camRoomSeq;
  float camSizeCache = 5.0f;
  bool isFollow = false;
  bool isUnFollow = false;

  // How far below the target (and below the starting height at rest) the followed camera sits.
  static constexpr float kFollowDrop = 3.0f;

  static void Fields(engine::FieldTable<CamFollow>& t);

  engine::SceneObject* ObjectToFollow() const { return objectToFollow.get(); }
  void ObjectToFollow(engine::SceneObject* value) { objectToFollow = value; }
  bool BeginFollow() const { return beginFollow; }
  void BeginFollow(bool value) { beginFollow = value; }
  engine::SceneObject* Popup() const { return popup.get(); }
  void Popup(engine::SceneObject* value) { popup = value; }

  // Captures the starting position and size of the camera on this object.
  void Awake() override;
  void Update() override;

  // Back to the starting position and size; every tween on the camera stops; a held popup gets back
  // the scale it had when the room shot began and is forgotten.
  void Defaut();
  void Follow(engine::SceneObject* objFollow);
  void UnFollow();
  void UpdateCamSize(bool isPlay1);
  void SetTarget(engine::SceneObject* objFollow);
  void StartRoom(engine::SceneObject* objFollow, engine::SceneObject* popupObject);
  // Keeps z. Without motion jumps at once; with motion moves there in 1 s, linear (time is unused).
  void SetPosition(engine::Vector3 pos, bool isMotion, float time, std::function<void()> actionCompleted);
  // Equal points (squared distance below 1e-10): no move, the action at once. Else jumps to from and
  // moves to `to` over time seconds with InQuint, then the action.
  void Motion(engine::Vector3 from, engine::Vector3 to, float time, std::function<void()> actionCompleted);
  void CameraRoom(float size, bool isMotion);

 private:
  static float Blend(float from, float to, float t);
};
