/*
 * Runs a catching game on trigger contacts. Start records one lane position per object at the top
 * edge of the view; a contact is then sorted into a wrong catch, which respawns the set, or a true
 * one, which drops the target out and counts it. Update respawns the set once all of it is below
 * the bottom bound. Reaching the goal sets isCollectFull, which shuts off both contacts and
 * respawns before the callback is raised. The finger-up subscription made in Start is undone in
 * OnDestroy.
 */
#include "brain/BrainCollectObject.h"

#include <string>

#include "brain/BrainLevelAsset.h"
#include "brain/BrainRiddle.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

namespace {

constexpr float kMarkScale = 2.0f;
constexpr float kMarkSeconds = 1.0f;
// The lane a respawned true object takes unless it is there already.
constexpr int32_t kFirstLane = 1;

// The collider belongs to obj: on it, or on a child moving with obj's body.
bool BelongsTo(const engine::Collider2D* collider, const engine::SceneObject* obj) {
  if (!collider || !obj) return false;
  if (collider->gameObject() == obj) return true;
  const engine::Rigidbody2D* body = collider->attachedRigidbody();
  return body && body->gameObject() == obj;
}

void PlaceAt(engine::SceneObject* obj, const engine::Vector3& position) {
  if (!obj) return;
  obj->transform()->position(position);
  // A body keeps its velocity when its transform is moved, so without this the fall speed gathered
  // so far would carry over into the new start.
  if (engine::Rigidbody2D* body = obj->GetComponent<engine::Rigidbody2D>()) body->velocity(engine::Vector2::zero());
}

}  // namespace

void BrainCollectObject::Fields(engine::FieldTable<BrainCollectObject>& t) {
  t.Field("_trueTarget", &BrainCollectObject::_trueTarget)
      .Field("_listWrongTarget", &BrainCollectObject::_listWrongTarget)
      .Field("_offset", &BrainCollectObject::_offset)
      .Field("numCollectWin", &BrainCollectObject::numCollectWin, 5)
      .Field("levelAsset", &BrainCollectObject::levelAsset)
      .Field("txtNumCollectCurrent", &BrainCollectObject::txtNumCollectCurrent)
      .Field("txtNumCollectMax", &BrainCollectObject::txtNumCollectMax);
}

void BrainCollectObject::Report() { actionCollectObject(); }

void BrainCollectObject::Start() {
  engine::Camera* camera = engine::Camera::main();
  hasBounds_ = camera != nullptr;
  // Viewport (1, 1) is the top-right corner. CheckOutSide mirrors its y to get the bottom, which
  // presumes a view centred on world y 0.
  if (camera) _stageDimensions = camera->ViewportToWorldPoint(engine::Vector3(1.0f, 1.0f, 0.0f));

  _numLineObject = static_cast<int32_t>(_listWrongTarget.size()) + 1;
  _listStartPosition.clear();
  _startTrueTargetCurrent = 0;
  const auto startOf = [this](const engine::SceneObject* obj) {
    // A missing object still gets a lane, at x 0, so the number of lanes stays at the wrong
    // objects plus one.
    const engine::Vector3 p = obj ? obj->transform()->position() : engine::Vector3::zero();
    return engine::Vector3(p.x, _stageDimensions.y, p.z);
  };
  const engine::SceneObject* target = _trueTarget.get();
  _listStartPosition.push_back(startOf(target));
  for (const auto& wrong : _listWrongTarget) {
    const engine::SceneObject* w = wrong.get();
    _listStartPosition.push_back(startOf(w));
    if (target && w && w->transform()->position().x < target->transform()->position().x) ++_startTrueTargetCurrent;
  }

  ShowCount();
  gesture::GestureInput::OnFingerUp() +=
      gesture::FingerHandler::Bind(this, &BrainCollectObject::HandleFingerUp);
}

void BrainCollectObject::OnDestroy() {
  gesture::GestureInput::OnFingerUp() -=
      gesture::FingerHandler::Bind(this, &BrainCollectObject::HandleFingerUp);
}

void BrainCollectObject::Update() {
  if (!isCollectFull && CheckOutSide()) SpawnObject();
}

bool BrainCollectObject::CheckOutSide() const {
  const engine::SceneObject* target = _trueTarget.get();
  if (!hasBounds_ || !target) return false;
  // With a top of 5 and an _offset of 1 the bound is y = -6; an object at exactly -6 still counts
  // as on screen. Wrong objects that no longer exist are skipped and do not hold up the respawn.
  const float bottom = -(_stageDimensions.y + _offset);
  if (target->transform()->position().y >= bottom) return false;
  for (const auto& wrong : _listWrongTarget)
    if (const engine::SceneObject* w = wrong.get(); w && w->transform()->position().y >= bottom) return false;
  return true;
}

void BrainCollectObject::SpawnObject() {
  engine::SceneObject* target = _trueTarget.get();
  if (!target || _listStartPosition.empty()) return;
  const int32_t lanes = static_cast<int32_t>(_listStartPosition.size());
  int32_t lane = kFirstLane;
  if (lanes <= kFirstLane) {
    lane = 0;  // a single lane has no lane 1
  } else if (_startTrueTargetCurrent == kFirstLane) {
    // Drawn again until it differs from the present lane: with three lanes a 1 is thrown away and
    // 0 or 2 is kept. At least two lanes exist here, so there is another one to find.
    do lane = engine::Random::Range(0, lanes);
    while (lane == kFirstLane);
  }
  PlaceAt(target, _listStartPosition[static_cast<std::size_t>(lane)]);
  _startTrueTargetCurrent = lane;
  int32_t next = 0;
  for (const auto& wrong : _listWrongTarget) {
    // Steps over the true object's lane: with three lanes and the true object in lane 1, the wrong
    // objects get lanes 0 and 2.
    if (next == lane) ++next;
    // Matters if the list of wrong objects has grown since Start recorded the lanes; the surplus
    // objects stay where they are.
    if (next >= lanes) break;
    PlaceAt(wrong.get(), _listStartPosition[static_cast<std::size_t>(next)]);
    ++next;
  }
}

void BrainCollectObject::OnTriggerEnter2D(engine::Collider2D* other) {
  if (isCollectFull) return;
  for (const auto& wrong : _listWrongTarget) {
    if (BelongsTo(other, wrong.get())) {
      // Returning after the first match keeps one contact from causing several crosses and
      // respawns.
      CatchWrong();
      return;
    }
  }
  if (BelongsTo(other, _trueTarget.get())) CatchTrue();
}

void BrainCollectObject::CatchWrong() {
  BrainRiddle::ShowWrong(levelAsset.get(), false, {transform()->position()}, kMarkScale, true);
  SpawnObject();
}

void BrainCollectObject::CatchTrue() {
  engine::SceneObject* mark = BrainRiddle::ShowCorrect(levelAsset.get(), false, {transform()->position()}, kMarkScale, true);
  // The mark is handed over for release after a second, so repeated catches do not pile up ticks.
  BrainRiddle::ReleaseLater(mark, kMarkSeconds);
  if (engine::SceneObject* target = _trueTarget.get()) {
    engine::Transform* t = target->transform();
    // Moving the object instead of hiding it lets CheckOutSide count it as fallen: caught at y -3
    // with a top of 5 and an _offset of 1, it lands at -9, below the bound of -6.
    t->position(t->position() - engine::Vector3(0.0f, _stageDimensions.y + _offset, 0.0f));
  }
  ++numCollectCurrent;
  ShowCount();
  // With a goal of 5 the first four catches end here and the fifth goes on to the report.
  if (numCollectCurrent < numCollectWin) return;
  // Full before the report, so nothing the report sets off counts another catch.
  isCollectFull = true;
  // Needed here because HandleFingerUp no longer stops the catcher once isCollectFull is set.
  StopCatcher();
  Report();
}

void BrainCollectObject::HandleFingerUp(const gesture::FingerEvent&) {
  if (!isCollectFull) StopCatcher();
}

void BrainCollectObject::StopCatcher() {
  if (engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>()) body->velocity(engine::Vector2::zero());
}

void BrainCollectObject::ShowCount() {
  if (engine::TextMesh* max = txtNumCollectMax.get()) max->text(std::to_string(numCollectWin));
  if (engine::TextMesh* current = txtNumCollectCurrent.get()) current->text(std::to_string(numCollectCurrent));
}

}  // namespace Pellar_Tavlin::Control
