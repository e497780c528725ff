/*
 * Tracks whether a target rests on a surface and whether it is done. Contacts come from a
 * collision relay, bound in SetUp and unbound in OnDestroy, and they set or clear canMove.
 * Completed and Die report the outcome through actionCompleted and actionBreak.
 */
#include "pieces/Element.h"

#include "data/Constant.h"
#include "pieces/ObjectHelpers.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Component::CollisionComponent;

void Element::Fields(engine::FieldTable<Element>& t) {
  t.Field("canMove", &Element::canMove)
      .Field("collision", &Element::collision);
}

void Element::Awake() { SetUp(); }

void Element::OnDestroy() { Subscribe(false); }

engine::Vector3 Element::Position() { return transform()->position(); }

void Element::Completed() {
  if (isCompleted) return;
  // Set before the event, so a handler that calls Completed again returns at once.
  isCompleted = true;
  actionCompleted();
}

void Element::SetUp() {
  if (!collision) collision = GetComponentInChildren<CollisionComponent>(true);
  Subscribe(true);
}

void Element::Subscribe(bool on) {
  CollisionComponent* relay = collision.get();
  if (!relay) return;
  using Handler = engine::Action<SceneObject*>;
  // The enter handler is bound through the virtual, so a kind's own handling runs.
  const Handler enter = Handler::Bind(this, &Element::OnTriggerEnterEvent);
  const Handler stay = Handler::Bind(this, &Element::OnTriggerStayEvent);
  const Handler exit = Handler::Bind(this, &Element::OnTriggerExitEvent);
  if (on) {
    relay->actionTriggerEnter += enter;
    relay->actionTriggerStay += stay;
    relay->actionTriggerExit += exit;
  } else {
    relay->actionTriggerEnter -= enter;
    relay->actionTriggerStay -= stay;
    relay->actionTriggerExit -= exit;
  }
}

void Element::Die() { actionBreak(); }

bool Element::IsSurface(const SceneObject* go) { return pieces::IsSurface(go, true); }

void Element::OnTriggerEnterEvent(SceneObject* go) {
  if (IsSurface(go)) canMove = true;
}

// Leaving one surface clears canMove even while another still carries the element; the next stay
// contact sets it again.
void Element::OnTriggerStayEvent(SceneObject* go) {
  if (!canMove && IsSurface(go)) canMove = true;
}

void Element::OnTriggerExitEvent(SceneObject* go) {
  if (IsSurface(go)) canMove = false;
}
