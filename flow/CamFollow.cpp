/*
 * Moves and zooms the level camera, either frame by frame in Update or through one-off tweens and
 * jumps. While beginFollow is set, Update eases place, size and popup together and returns before
 * the isFollow branch, which tracks height alone. Awake records the rest position and size that
 * the height tracking and Defaut both rely on, so it must run before them.
 */
#include "flow/CamFollow.h"

#include "platform/engine/math/Mathf.h"
#include "platform/tweens/Tweens.h"

void CamFollow::Fields(engine::FieldTable<CamFollow>& t) {
  t.Field("objectToFollow", &CamFollow::objectToFollow)
      .Field("beginFollow", &CamFollow::beginFollow)
      .Field("popup", &CamFollow::popup)
      .Field("speedRoom", &CamFollow::speedRoom, 2.0f)
      .Field("speedMove", &CamFollow::speedMove, 5.0f)
      .Field("camSize", &CamFollow::camSize, 2.5f)
      .Field("camSizeGamePlay2", &CamFollow::camSizeGamePlay2, 5.0f)
      .Field("timeSmooth", &CamFollow::timeSmooth)
      .Field("popupScaleDefaut", &CamFollow::popupScaleDefaut, engine::Vector3::one())
      .Field("camSizeCache", &CamFollow::camSizeCache, 5.0f);
}

float CamFollow::Blend(float from, float to, float t) { return engine::Mathf::Lerp(from, to, t); }

void CamFollow::Awake() {
  _myCam = GetComponent<engine::Camera>();
  if (engine::Camera* cam = _myCam.get()) camSizeDefaut = cam->orthographicSize;
  camPositionDefaut = transform()->position();
  // Replaces the loaded camSizeCache, so a room shot zooms to camSize unless UpdateCamSize chooses
  // otherwise.
  camSizeCache = camSize;
}

void CamFollow::Update() {
  engine::Transform* tr = transform();
  const float dt = engine::Time::deltaTime();
  if (beginFollow) {
    // This is the share of the remaining gap closed in this frame: at speedRoom 2 and a 0.02 s
    // frame it is 0.04, so camera and size cover 4 percent of what is left and the popup, at three
    // times that, 12 percent.
    interpolation = speedRoom * dt;
    if (engine::Camera* cam = _myCam.get())
      cam->orthographicSize = Blend(cam->orthographicSize, camSizeCache, interpolation);
    if (engine::SceneObject* p = popup.get()) {
      engine::Transform* pt = p->transform();
      engine::Vector3 s = pt->localScale();
      const float grown = Blend(s.x, 1.0f, 3.0f * interpolation);
      pt->localScale(engine::Vector3(grown, grown, s.z));
    }
    if (engine::SceneObject* target = objectToFollow.get()) {
      const engine::Vector3 goal = target->transform()->position();
      position = tr->position();
      position.y = Blend(position.y, goal.y, interpolation);
      position.x = Blend(position.x, goal.x, interpolation);
      tr->position(position);
    }
    return;
  }
  if (!isFollow) return;
  interpolation = speedMove * dt;
  position = tr->position();
  const float rest = camPositionDefaut.y - kFollowDrop;
  if (!isUnFollow) {
    engine::SceneObject* target = objectToFollow.get();
    if (!target) return;
    const float targetY = target->transform()->position().y;
    // With a starting height of 0, a ball at 2 pulls the camera towards -1, while a ball at -1
    // leaves it easing to the rest height of -3.
    position.y = targetY > camPositionDefaut.y ? Blend(position.y, targetY - kFollowDrop, interpolation)
                                               : Blend(position.y, rest, interpolation);
  } else {
    // The target is not read after UnFollow, so the camera glides back to rest even if the ball is
    // already gone.
    position.y = Blend(position.y, rest, interpolation);
  }
  tr->position(position);
}

void CamFollow::Defaut() {
  objectToFollow.reset();
  isFollow = false;
  isUnFollow = false;
  beginFollow = false;
  transform()->position(camPositionDefaut);
  if (engine::Camera* cam = _myCam.get()) cam->orthographicSize = camSizeDefaut;
  tweens::Kill(gameObject());
  if (camRoomSeq) camRoomSeq.Kill();
  camRoomSeq = {};
  // The scale has to go back before the reference is cleared on the next line.
  if (engine::SceneObject* p = popup.get()) p->transform()->localScale(popupScaleDefaut);
  popup.reset();
}

void CamFollow::Follow(engine::SceneObject* objFollow) {
  objectToFollow = objFollow;
  isFollow = true;
}

void CamFollow::UnFollow() { isUnFollow = true; }

// Update reads camSizeCache each frame, so a change during a room shot takes effect from the next
// frame.
void CamFollow::UpdateCamSize(bool isPlay1) { camSizeCache = isPlay1 ? camSize : camSizeGamePlay2; }

void CamFollow::SetTarget(engine::SceneObject* objFollow) {
  objectToFollow = objFollow;
  if (objFollow)
    offset = transform()->position() + engine::Vector3(0.75f, 0, 0) - objFollow->transform()->position();
}

void CamFollow::StartRoom(engine::SceneObject* objFollow, engine::SceneObject* popupObject) {
  popup = popupObject;
  objectToFollow = objFollow;
  beginFollow = true;
  // Taken before Update begins to grow the popup, so that Defaut can restore the original scale.
  if (popupObject) popupScaleDefaut = popupObject->transform()->localScale();
}

void CamFollow::SetPosition(engine::Vector3 pos, bool isMotion, float /*time*/, std::function<void()> actionCompleted) {
  engine::Transform* tr = transform();
  const engine::Vector3 goal(pos.x, pos.y, tr->position().z);
  if (!isMotion) {
    tr->position(goal);
    if (actionCompleted) actionCompleted();
    return;
  }
  tweens::DOMove(tr, goal, 1.0f).SetEase(tweens::Ease::Linear).OnComplete([actionCompleted]() {
    if (actionCompleted) actionCompleted();
  });
}

void CamFollow::Motion(engine::Vector3 from, engine::Vector3 to, float time, std::function<void()> actionCompleted) {
  if ((to - from).sqrMagnitude() < 1e-10f) {
    if (actionCompleted) actionCompleted();
    return;
  }
  engine::Transform* tr = transform();
  const float z = tr->position().z;
  tr->position(engine::Vector3(from.x, from.y, z));
  tweens::DOMove(tr, engine::Vector3(to.x, to.y, z), time).SetEase(tweens::Ease::InQuint).OnComplete([actionCompleted]() {
    if (actionCompleted) actionCompleted();
  });
}

void CamFollow::CameraRoom(float size, bool isMotion) {
  engine::Camera* cam = _myCam.get();
  if (!cam) return;
  if (!isMotion) {
    cam->orthographicSize = size;
    return;
  }
  // The handle is kept so that Defaut can stop a zoom that is still running.
  camRoomSeq = tweens::DOOrthoSize(cam, size, 0.25f);
}
