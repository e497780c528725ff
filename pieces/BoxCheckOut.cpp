/*
 * Filters what a child relay reports as leaving the zone and tells the matching balls that they
 * are out. Awake binds OnExit and OnDestroy unbinds it. The watched kinds come from the field
 * table and from Init; OnExit searches the list at each exit, so a kind added late counts from
 * then on.
 */
#include "pieces/BoxCheckOut.h"

#include <algorithm>

#include "data/Constant.h"

using engine::SceneObject;
using Pellar_Tavlin::Component::CollisionComponent;

void BoxCheckOut::Fields(engine::FieldTable<BoxCheckOut>& t) {
  t.Field("listBallType", &BoxCheckOut::listBallType).Field("collision", &BoxCheckOut::collision);
}

void BoxCheckOut::Awake() {
  if (!collision) collision = GetComponentInChildren<CollisionComponent>(true);
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerExit += engine::Action<SceneObject*>::Bind(this, &BoxCheckOut::OnExit);
  else
    engine::Log::Warning("BoxCheckOut '" + gameObject()->name() + "': no CollisionComponent among its children; no ball is ever counted");
}

void BoxCheckOut::OnDestroy() {
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerExit -= engine::Action<SceneObject*>::Bind(this, &BoxCheckOut::OnExit);
}

void BoxCheckOut::Init(Pellar_Tavlin::Common::EBallType ballType) {
  if (std::find(listBallType.begin(), listBallType.end(), ballType) == listBallType.end())
    listBallType.push_back(ballType);
}

void BoxCheckOut::OnExit(SceneObject* go) {
  // The layer is checked on the object that left, while the ball itself is looked up through its
  // parents, as the collider may sit on a child.
  if (!go || go->layer() != engine::LayerMask::NameToLayer(Pellar_Tavlin::Common::Constant::LAYER_BALL)) return;
  Ball* ball = go->GetComponentInParent<Ball>(true);
  if (!ball || ball->IsOutBound() || ball->IsComplete()) return;
  if (std::find(listBallType.begin(), listBallType.end(), ball->Type()) == listBallType.end()) return;
  ball->BallOutSide();
}
