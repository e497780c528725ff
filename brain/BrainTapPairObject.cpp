/*
 * Runs one card of a matching game, from the deselection that opens it to the match or the
 * closing. Start remembers the face's rotation and closes the card; OnDeselected then opens it and
 * looks for an open partner among its links. The open and matched flags change at once, while the
 * turning and shrinking follow as tweens, so the logic never waits for an animation. The parent
 * group holds the count of open cards that decides whether a card without a match stays up.
 */
#include "brain/BrainTapPairObject.h"

#include "brain/BrainGroupObject.h"
#include "brain/BrainLevelAsset.h"
#include "brain/BrainRiddle.h"
#include "platform/tweens/Shortcuts.h"

using engine::Ref;

namespace Pellar_Tavlin::Control {

namespace {
// The face turned edge-on: out of sight without being hidden.
const engine::Vector3 kFaceAway(0.0f, -90.0f, 0.0f);
}  // namespace

void BrainTapPairObject::Fields(engine::FieldTable<BrainTapPairObject>& t) {
  t.Field("m_listObjectLink", &BrainTapPairObject::m_listObjectLink)
      .Ref("image", &BrainTapPairObject::image)
      .Field("levelAsset", &BrainTapPairObject::levelAsset)
      .Ref("fingerSelectable", &BrainTapPairObject::fingerSelectable);
}

void BrainTapPairObject::Start() {
  if (gesture::GestureSelectable* selectable = fingerSelectable.get())
    selectable->Deselected += gesture::FingerHandler::Bind(this, &BrainTapPairObject::OnDeselected);
  m_groupPairObject = GetComponentInParent<BrainGroupObject>();
  // Must be read before Close starts turning the face away, because Open restores this rotation.
  if (engine::SceneObject* face = image.get()) _imgRotate = face->transform()->localEulerAngles();
  Close();
}

void BrainTapPairObject::OnDestroy() {
  if (gesture::GestureSelectable* selectable = fingerSelectable.get())
    selectable->Deselected -= gesture::FingerHandler::Bind(this, &BrainTapPairObject::OnDeselected);
}

void BrainTapPairObject::OnDeselected(const gesture::FingerEvent&) {
  if (m_isOpen || m_isCorrect) return;
  Open();

  Ref<BrainTapPairObject> self(this);
  for (const auto& link : m_listObjectLink) {
    BrainTapPairObject* partner = link.get();
    if (!partner || partner == this || !partner->IsOpen() || partner->IsCorrect()) continue;
    // Both cards are marked before the callback runs, so a deselection during the shrink is
    // ignored by OnDeselected.
    m_isCorrect = true;
    partner->IsCorrect(true);
    Vanish();
    partner->Vanish();
    BrainRiddle::PlayCorrect(levelAsset.get());
    actionChooseAnswer();
    // The group's win may end the level.
    if (!self) return;
    if (BrainGroupObject* group = m_groupPairObject.get()) group->NumObjOpen(0);
    return;
  }

  BrainGroupObject* group = m_groupPairObject.get();
  if (!group) return;
  // The first unmatched card finds a count of 0 and sets it to 1; a second one without a match
  // finds 1 and has the group close its cards.
  if (group->NumObjOpen() == 1) group->CloseAll();
  else group->NumObjOpen(1);
}

void BrainTapPairObject::Open() {
  engine::SceneObject* face = image.get();
  m_isOpen = true;
  if (!face) return;
  tweens::Kill(face);  // a closing turn would hide the face again
  face->transform()->localEulerAngles(_imgRotate);
  face->SetActive(true);
}

void BrainTapPairObject::Close() {
  m_isOpen = false;
  engine::SceneObject* face = image.get();
  if (!face) return;
  tweens::Kill(face);
  // The callback holds the face and not this card, so it does nothing if the face is gone when the
  // turn ends.
  Ref<engine::SceneObject> held(face);
  tweens::DOLocalRotate(face->transform(), kFaceAway, kCloseSeconds).OnComplete([held] {
    if (engine::SceneObject* f = held.get()) f->SetActive(false);
  });
}

void BrainTapPairObject::Vanish() {
  tweens::Kill(gameObject());
  Ref<engine::SceneObject> held(gameObject());
  tweens::DOScale(transform(), 0.0f, kVanishSeconds).OnComplete([held] {
    if (engine::SceneObject* card = held.get()) card->SetActive(false);
  });
}

}  // namespace Pellar_Tavlin::Control
