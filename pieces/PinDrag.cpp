/*
 * Turns a touch position into a distance along a sampled curve and puts the pin there, and lays
 * out the line, edge collider, end caps and pin size from that same curve. Sellect converts both
 * the finger and the body to distances, limits the change for this frame and hands the result to
 * PlaceBody, which converts it back into a point and an angle. Awake has to build the path first,
 * since the other methods read pathCreator.path.
 */
#include "pieces/PinDrag.h"

#include <cmath>

#include "platform/engine/object/Time.h"

using engine::Vector2;
using engine::Vector3;
using tweens::EndOfPathInstruction;

namespace {
constexpr float kSnapDistance = 0.1f;  // closer than this along the curve, the pin jumps to the finger

// Stop holds a distance beyond either end at that end, so d needs no clamping by the caller.
float ZAngle(const tweens::BezierPath& path, float d) { return path.GetRotationAtDistance(d, EndOfPathInstruction::Stop).eulerAngles().z; }
}  // namespace

void PinDrag::Fields(engine::FieldTable<PinDrag>& t) {
  t.Inherit<Pin>()
      .Field("pinModel", &PinDrag::pinModel)
      .Field("offset", &PinDrag::offset, 0.5f)
      .Field("pathCreator", &PinDrag::pathCreator)
      .Field("line", &PinDrag::line)
      .Field("width", &PinDrag::width, 0.5f)
      .Field("sizePin", &PinDrag::sizePin, 2.0f)
      .Field("edgeCollider", &PinDrag::edgeCollider)
      .Field("headRay1", &PinDrag::headRay1)
      .Field("headRay2", &PinDrag::headRay2)
      .Field("isRight", &PinDrag::isRight)
      .Field("posCurrent", &PinDrag::posCurrent);
}

void PinDrag::Awake() {
  std::string error;
  // A failed build leaves listPos and the layout untouched; Sellect, UpdateHeadRay and
  // UpdatePosDefault then return at their IsValid() checks.
  if (!pathCreator.Build(*transform(), error)) {
    engine::Log::Error("PinDrag '" + gameObject()->name() + "': pathCreator." + error);
    return;
  }
  listPos.clear();
  for (const Vector3& p : pathCreator.path.points()) listPos.emplace_back(p.x, p.y);
  // A line that already has points keeps its authored layout, including the place where the pin
  // stands.
  if (engine::LineRenderer* l = line.get(); l && l->positions.empty()) {
    UpdateLine();
    UpdatePosDefault();
  }
}

// Records only the first position of a press and moves nothing itself; UnSellect clears isMove so
// that the next press can record again.
void PinDrag::Move(Vector3 newPos) {
  if (isMove) return;
  posCurrent = newPos;
  isMove = true;
}

float PinDrag::DistanceOnCurve() const {
  const engine::Rigidbody2D* body = Rig();
  const Vector2 at = body ? body->position() : Vector2(transform()->position().x, transform()->position().y);
  return pathCreator.path.GetClosestDistanceAlongPath(Vector3(at.x, at.y, 0.0f));
}

void PinDrag::Sellect(Vector3 pos) {
  Pin::Sellect(pos);
  if (!pathCreator.IsValid()) return;
  float a = pathCreator.path.GetClosestDistanceAlongPath(Vector3(pos.x, pos.y, 0.0f));
  const float b = DistanceOnCurve();
  // The min and max stop the step from passing the finger. With speed 5 and a frame of 0.02 s the
  // step is 0.1, so a pin at 2 goes to 2.1 for a finger at 3, and to 1.9 for a finger at 1.
  if (std::fabs(a - b) >= kSnapDistance) {
    const float step = speed * engine::Time::deltaTime();
    a = a > b ? std::min(a, b + step) : std::max(a, b - step);
  }
  PlaceBody(a, false);
}

void PinDrag::UnSellect() {
  Pin::UnSellect();
  isMove = false;
}

void PinDrag::PlaceBody(float d, bool teleport) {
  const Vector3 p = pathCreator.path.GetPointAtDistance(d, EndOfPathInstruction::Stop);
  const float z = ZAngle(pathCreator.path, d);
  if (engine::Rigidbody2D* body = Rig()) {
    if (teleport) {
      body->position(Vector2(p.x, p.y));
      body->rotation(z);
    } else {
      body->MovePosition(Vector2(p.x, p.y));
      body->MoveRotation(z);
    }
  } else if (engine::SceneObject* m = model.get()) {
    // The model keeps its own z, so its depth does not change as it follows the curve.
    m->transform()->position(Vector3(p.x, p.y, m->transform()->position().z));
    m->transform()->eulerAngles(Vector3(0.0f, 0.0f, z));
  }
}

void PinDrag::UpdateLine() {
  const tweens::BezierPath& path = pathCreator.path;
  if (engine::LineRenderer* l = line.get()) {
    l->startWidth = width;
    l->endWidth = width;
    std::vector<Vector3> points;
    for (const Vector3& p : path.points()) points.emplace_back(p.x, p.y, 0.0f);
    // The path points are in world space, so a line that stores local points needs them converted
    // first.
    if (!l->useWorldSpace)
      for (Vector3& p : points) p = l->transform()->InverseTransformPoint(p);
    l->SetPositions(points);
  }
  if (engine::EdgeCollider2D* edge = edgeCollider.get()) {
    // Half the width on each side makes the collider as thick as the drawn line: width 0.5 gives
    // radius 0.25.
    edge->edgeRadius = width * 0.5f;
    std::vector<Vector2> points;
    // The collider follows the control points, not the sampled vertices the line uses, so the two
    // can differ in point count.
    for (const Vector3& p : path.controlPoints()) {
      const Vector3 local = edge->transform()->InverseTransformPoint(p);
      points.emplace_back(local.x, local.y);
    }
    edge->SetPoints(std::move(points));
  }
  UpdateHeadRay();
  UpdatePinSize();
}

void PinDrag::UpdateHeadRay() {
  const tweens::BezierPath& path = pathCreator.path;
  if (!pathCreator.IsValid()) return;
  const auto place = [&path](engine::SceneObject* cap, float d) {
    if (!cap) return;
    cap->transform()->position(path.GetPointAtDistance(d, EndOfPathInstruction::Stop));
    cap->transform()->eulerAngles(Vector3(0.0f, 0.0f, ZAngle(path, d)));
  };
  place(headRay1.get(), 0.0f);
  place(headRay2.get(), path.length());
}

void PinDrag::UpdatePinSize() {
  if (engine::SpriteRenderer* s = SR()) {
    // The size is read before the draw mode and size change, so the sprite keeps its drawn height
    // and only its width becomes sizePin.
    const Vector3 drawn = s->localBounds().size();
    s->drawMode = engine::SpriteDrawMode::Sliced;
    s->size = Vector2(sizePin, drawn.y);
  }
}

void PinDrag::UpdatePosDefault() {
  if (!pathCreator.IsValid()) return;
  const float d = isRight ? pathCreator.path.length() : 0.0f;
  PlaceBody(d, true);
  const Vector3 p = pathCreator.path.GetPointAtDistance(d, EndOfPathInstruction::Stop);
  if (engine::SceneObject* m = pinModel.get()) {
    // The angle is set before right() is read, because the offset runs along the turned axis. At
    // angle 0 with offset 0.5, a curve point (4, 1) puts the model at (3.5, 1).
    m->transform()->eulerAngles(Vector3(0.0f, 0.0f, ZAngle(pathCreator.path, d)));
    m->transform()->position(p - m->transform()->right() * offset);
  }
}
