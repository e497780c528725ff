/*
 * Awake gathers the members below this object, points their callbacks at the handlers here and
 * works out how many pairs and triples are left to solve. Each handler updates its own tally or
 * inspects the recipe slots, and every route to success ends in ShowWin, directly or after a delay
 * set by After. The won_ flag lets the first arrival through and turns later ones into no-ops, so
 * routes may overlap. Delayed callbacks hold a Ref instead of a bare pointer because the group can
 * be destroyed while they wait.
 */
#include "brain/BrainGroupObject.h"

#include "brain/BrainDragTripleObject.h"
#include "brain/BrainLeaveObject.h"
#include "brain/BrainLevelAsset.h"
#include "brain/BrainRecipeSlot.h"
#include "brain/BrainRiddle.h"
#include "brain/BrainStaticSlot.h"
#include "brain/BrainTapPairObject.h"
#include "data/util/Waits.h"
#include "platform/gesture/GestureInput.h"

using engine::Ref;

namespace Pellar_Tavlin::Control {

void BrainGroupObject::Fields(engine::FieldTable<BrainGroupObject>& t) {
  t.Field("_isShowCorrect", &BrainGroupObject::_isShowCorrect)
      .Field("levelAsset", &BrainGroupObject::levelAsset)
      .Field("_totalLeaveObject", &BrainGroupObject::_totalLeaveObject)
      .Ref("m_JigSawFinal", &BrainGroupObject::m_JigSawFinal);
}

// ---- Set-up -------------------------------------------------------------------------------------------

void BrainGroupObject::Awake() {
  m_listPairObject.clear();
  for (BrainTapPairObject* card : GetComponentsInChildren<BrainTapPairObject>(true)) {
    m_listPairObject.emplace_back(card);
    card->actionChooseAnswer = engine::Action<>::Bind(this, &BrainGroupObject::OnTapPairCorrect);
  }
  // Two cards make one pair, so 8 cards give 4 pairs to find; the integer division ignores an odd
  // card, so 9 also give 4.
  m_numPairCurrent = static_cast<int32_t>(m_listPairObject.size()) / 2;

  listSlot.clear();
  for (BrainStaticSlot* slot : GetComponentsInChildren<BrainStaticSlot>(true)) listSlot.emplace_back(slot);

  const std::vector<BrainDragTripleObject*> triples = GetComponentsInChildren<BrainDragTripleObject>(false);
  for (BrainDragTripleObject* triple : triples)
    triple->actionComplete = engine::Action<>::Bind(this, &BrainGroupObject::OnTripleDragCorrect);
  // Only active objects were gathered, so inactive ones are neither counted nor wired here; 6
  // active objects give 2 triples.
  m_numTripleCurrent = static_cast<int32_t>(triples.size()) / 3;

  // This report is added with += beside any handlers already present, while the other members have
  // their single callback replaced.
  for (BrainLeaveObject* leave : GetComponentsInChildren<BrainLeaveObject>(true))
    leave->actionLeaveObject += engine::Action<int32_t>::Bind(this, &BrainGroupObject::OnLeaveObject);

  m_listRecipeSlot.clear();
  for (BrainRecipeSlot* slot : GetComponentsInChildren<BrainRecipeSlot>(true)) {
    m_listRecipeSlot.emplace_back(slot);
    slot->onCheckGroup = engine::Action<>::Bind(this, &BrainGroupObject::OnRecipeCheck);
  }
}

void BrainGroupObject::OnDestroy() { BrainRiddle::Release(_correct); }

// ---- Reports ------------------------------------------------------------------------------------------

void BrainGroupObject::OnTapPairCorrect() {
  --m_numPairCurrent;
  BrainRiddle::PlayCorrect(levelAsset.get());
  if (m_numPairCurrent <= 0) ShowWin();
}

void BrainGroupObject::OnTripleDragCorrect() {
  --m_numTripleCurrent;
  BrainRiddle::PlayCorrect(levelAsset.get());
  if (m_numTripleCurrent <= 0) ShowWin();
}

void BrainGroupObject::OnLeaveObject(int32_t n) {
  // With _totalLeaveObject at 3, reports of +1, +1, -1, +1, +1 bring the count to 3 and start the
  // delay on the last one. Reaching the total again may start a second delay, which won_ makes
  // harmless.
  _countLeaveObject += n;
  if (_countLeaveObject < _totalLeaveObject) return;
  After(kLeaveWinDelay, [self = Ref<BrainGroupObject>(this)] {
    if (BrainGroupObject* me = self.get()) me->ShowWin();
  });
}

void BrainGroupObject::OnRecipeCheck() {
  // This pass only looks: one slot without a product ends the check before anything is frozen, so
  // a partly filled set stays draggable.
  for (const auto& slot : m_listRecipeSlot) {
    const BrainRecipeSlot* s = slot.get();
    if (!s || !s->HasProduct()) return;
  }
  for (const auto& slot : m_listRecipeSlot) {
    BrainRecipeSlot* s = slot.get();
    if (!s) continue;
    s->StopDrag();
    engine::SceneObject* product = s->CurrentTarget();
    if (!product) continue;
    if (BrainStaticSlot* holder = s->GetComponent<BrainStaticSlot>()) holder->SetObject(product);
    if (auto* mover = product->GetComponent<gesture::DragMover>()) mover->enabled(false);
  }
  if (engine::SceneObject* picture = m_JigSawFinal.get()) {
    picture->SetActive(true);
    After(kJigSawWinDelay, [self = Ref<BrainGroupObject>(this)] {
      if (BrainGroupObject* me = self.get()) me->ShowWin();
    });
    return;
  }
  ShowWin();
}

void BrainGroupObject::ShowWin() {
  if (won_) return;
  // Set before Report, so that a call that comes back into ShowWin from the callback returns at
  // once.
  won_ = true;
  // Taken before the callback runs, because testing it afterwards is the only way to know that the
  // members read below still exist.
  Ref<BrainGroupObject> self(this);
  Report();
  // The controller's win may end the level.
  if (!self || !_isShowCorrect) return;
  BrainRiddle::Release(_correct);
  _correct = BrainRiddle::ShowCorrect(levelAsset.get(), false, {transform()->position()}, kCorrectScale, true);
}

void BrainGroupObject::CloseAll() {
  for (const auto& card : m_listPairObject) {
    BrainTapPairObject* c = card.get();
    // Matched cards are left open, so only the cards of the current attempt turn back.
    if (c && c->IsOpen() && !c->IsCorrect()) c->Close();
  }
  m_numObjOpen = 0;
}

void BrainGroupObject::Report() { actionWinCheck(); }

void BrainGroupObject::After(float seconds, std::function<void()> action) {
  if (!gameObject()->activeInHierarchy() || !enabled()) return;
  StartCoroutine(Util::WaitTime(seconds, std::move(action)));
}

}  // namespace Pellar_Tavlin::Control
