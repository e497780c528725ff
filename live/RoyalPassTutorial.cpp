/*
 * Steps an animated overlay through its stages by callbacks. Awake subscribes OnEvent to the
 * animation state and Hide to the close button; Show resets the parts through Default and starts
 * the intro. From there the animation drives the rest: its events reveal lines by name, and the
 * intro's completion starts the delayed items and the loop. State() is the way to the skeleton,
 * and its callers skip their animation work when it gives null.
 */
#include "live/RoyalPassTutorial.h"

#include "data/util/Waits.h"

namespace Pellar_Tavlin::UI {

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}
}  // namespace

void RoyalPassTutorial::Fields(engine::FieldTable<RoyalPassTutorial>& t) {
  t.Ref("group", &RoyalPassTutorial::group)
      .Ref("btnClose", &RoyalPassTutorial::btnClose)
      .Ref("textDesc", &RoyalPassTutorial::textDesc)
      .Ref("textDesc1", &RoyalPassTutorial::textDesc1)
      .Ref("textDesc2", &RoyalPassTutorial::textDesc2)
      .Ref("textDesc3", &RoyalPassTutorial::textDesc3)
      .Ref("tutorial", &RoyalPassTutorial::tutorial)
      .Field("anim", &RoyalPassTutorial::anim, std::string("Intro"))
      .Field("animLoop", &RoyalPassTutorial::animLoop, std::string("Loop"))
      .Field("event1", &RoyalPassTutorial::event1, std::string("event1"))
      .Field("event2", &RoyalPassTutorial::event2, std::string("event2"))
      .Field("event3", &RoyalPassTutorial::event3, std::string("event3"))
      .Field("timeShowDesc", &RoyalPassTutorial::timeShowDesc, 0.25f)
      .Field("timeShowClose", &RoyalPassTutorial::timeShowClose, 0.5f);
}

// Looked up on each call instead of cached, so a view that is gone or not valid gives null here
// rather than a stale pointer.
skeleton::AnimationState* RoyalPassTutorial::State() const {
  skeleton::SkeletonGraphic* view = tutorial.get();
  return view && view->IsValid() ? view->AnimationState() : nullptr;
}

void RoyalPassTutorial::Awake() {
  // The view may sit below this object and not be awake yet: make sure its state exists.
  if (skeleton::SkeletonGraphic* view = tutorial.get()) view->Initialize(false);
  if (skeleton::AnimationState* state = State()) {
    // Removing an equal handler before adding it keeps a repeated Awake from subscribing twice,
    // which would run OnEvent twice per event. This needs two Bind results for the same object and
    // method to compare equal; OnDestroy relies on that too.
    const auto handler = skeleton::TrackEntry::EventCallback::Bind(this, &RoyalPassTutorial::OnEvent);
    state->Event -= handler;
    state->Event += handler;
  }
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &RoyalPassTutorial::Hide));
}

void RoyalPassTutorial::OnDestroy() {
  if (skeleton::AnimationState* state = State())
    state->Event -= skeleton::TrackEntry::EventCallback::Bind(this, &RoyalPassTutorial::OnEvent);
}

void RoyalPassTutorial::OnEvent(skeleton::TrackEntry*, skeleton::Event* e) {
  if (!e) return;
  const std::string& name = e->Data().Name();
  // Separate tests, not an else chain: if two of the event fields hold the same name, one event
  // shows both lines.
  if (name == event1) SetShown(textDesc1, true);
  if (name == event2) SetShown(textDesc2, true);
  if (name == event3) SetShown(textDesc3, true);
}

void RoyalPassTutorial::Default() {
  SetShown(textDesc, false);
  if (ButtonBase* b = btnClose.get()) b->gameObject()->SetActive(false);
  SetShown(textDesc1, false);
  SetShown(textDesc2, false);
  SetShown(textDesc3, false);
  // Turned on last, so the parts are already hidden when the overlay appears.
  SetShown(group, true);
}

void RoyalPassTutorial::Show() {
  Default();
  skeleton::AnimationState* state = State();
  if (!state) return;
  skeleton::TrackEntry* entry = state->SetAnimation(0, anim, false);
  // The callback outlives this call, so it holds a reference it can test instead of a bare this.
  engine::Ref<RoyalPassTutorial> self(this);
  // The entry is this showing's own: a later showing replaces it, and its completion never comes.
  entry->Complete += [self](skeleton::TrackEntry*) {
    RoyalPassTutorial* me = self.get();
    if (!me) return;
    // Both delays count from the intro's end, not from each other: with 0.25 and 0.5 the button
    // follows the closing line by 0.25.
    Util::ShowDelay(me->textDesc.get(), me->timeShowDesc, true);
    if (ButtonBase* b = me->btnClose.get()) Util::ShowDelay(b->gameObject(), me->timeShowClose, true);
    if (skeleton::AnimationState* s = me->State()) s->SetAnimation(0, me->animLoop, true);
  };
}

void RoyalPassTutorial::Hide() { SetShown(group, false); }

}  // namespace Pellar_Tavlin::UI
