/*
 * Draws a chain of physics links as one rope and cuts it in two. Each frame the links are read
 * through a cached list, ordered from the left end to the right, and written as points of a line
 * renderer. A cut clones the whole rope object, trims the two ropes to opposite sides of the cut
 * and fades a piece whose lost end was held. Velocities and held ends are therefore read while
 * both ropes still have all their links. The cutting hint is governed by one flag in GameData that
 * all ropes share.
 */
#include "pieces/Rope.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "flow/FxManager.h"
#include "flow/Hand.h"
#include "pieces/StretchBridge.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/physics/Joint2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/Shortcuts.h"
#include "platform/tweens/Tween.h"

using Pellar_Tavlin::Data::GameData;

namespace {
// The value counts the segments between links, not the links: six links give 5, and a lone link
// gives 1.
const std::string kRopeLength = "_RopeLength";
}  // namespace

void Rope::Fields(engine::FieldTable<Rope>& t) {
  t.Field("lr", &Rope::lr)
      .Field("generateStrechBridgeColliders", &Rope::generateStrechBridgeColliders)
      .Field("useLineRenderer", &Rope::useLineRenderer, true)
      .Field("lineWidthMultiplier", &Rope::lineWidthMultiplier, 0.5f)
      .Field("shortestNodeCount", &Rope::shortestNodeCount, 1)
      .Field("nodeLineLengthFactor", &Rope::nodeLineLengthFactor, 0.5f)
      .Field("isSubCut", &Rope::isSubCut)
      .Field("isFadingOut", &Rope::isFadingOut)
      .Field("IsComplete", &Rope::IsComplete)
      .Field("hand", &Rope::hand);
}

// One block serves all ropes, so it holds whatever the last user left in it; load a renderer's own
// block into it before changing a value.
engine::MaterialPropertyBlock& Rope::MPB() {
  static engine::MaterialPropertyBlock block;
  return block;
}

// Rebuilds the list when it is empty or holds a link that is gone or about to go. The reference
// points at the cache itself, which a later call or TrimRope can refill, so code that destroys
// links works on a copy.
const std::vector<engine::Ref<RopeNode>>& Rope::GetNodes() {
  const bool stale = std::any_of(_cachedNodes.begin(), _cachedNodes.end(),
                                 [](const engine::Ref<RopeNode>& n) { return !n || n->IsDestroyPending(); });
  if (_cachedNodes.empty() || stale) {
    _cachedNodes.clear();
    for (RopeNode* n : GetComponentsInChildren<RopeNode>(true))
      if (!n->gameObject()->IsDestroyPending()) _cachedNodes.emplace_back(n);
  }
  return _cachedNodes;
}

void Rope::Start() {
  RefreshVisuals();
  if (generateStrechBridgeColliders) GenerateStrechBridgeColliders();
  // The hint appears only in normal play, while no rope has been cut and no hand was wired
  // beforehand.
  if (!GameData::IsCutRope() && GameData::IsPlayNormalGame && !hand) {
    const engine::Vector3 at = transform()->position();
    if (engine::SceneObject* h = FxManager::Instance()->CreateHand(at, false)) {
      hand = h;
      if (Hand* swipe = h->GetComponentInChildren<Hand>(true)) swipe->CutRope(at);
    }
  }
}

void Rope::GenerateStrechBridgeColliders() {
  const std::vector<engine::Ref<RopeNode>> links = GetNodes();
  for (const engine::Ref<RopeNode>& link : links) {
    RopeNode* node = link.get();
    // A link that already has its bridge is passed over, so a second call adds no second collider.
    if (!node || node->stretchBridge) continue;
    for (engine::Joint2D* j : node->GetComponents<engine::Joint2D>()) {
      engine::Rigidbody2D* other = j->connectedBody.get();
      RopeNode* otherNode = other ? other->GetComponent<RopeNode>() : nullptr;
      if (!otherNode || otherNode == node) continue;
      // A joint may tie the link to a body outside this rope; a bridge spans two links of the same
      // rope only.
      if (std::none_of(links.begin(), links.end(), [otherNode](const engine::Ref<RopeNode>& n) { return n.get() == otherNode; }))
        continue;
      engine::SceneObject* obj = node->gameObject();
      auto* cap = obj->AddComponent<engine::CapsuleCollider2D>();
      cap->size = engine::Vector2(0.1f, 0.1f);
      cap->direction = engine::CapsuleDirection2D::Horizontal;
      cap->isTrigger = false;
      auto* bridge = obj->AddComponent<StretchBridge>();
      bridge->Bind(node, otherNode, j, cap);
      node->stretchBridge = bridge;
    }
  }
}

void Rope::LateUpdate() { UpdateLineRenderer(); }

void Rope::OnDisable() {
  if (hand && !GameData::IsCutRope() && GameData::IsPlayNormalGame) RetireHand();
}

// The flag keeps the next rope's Start from making a new hint; the hand itself is only hidden, not
// destroyed.
void Rope::RetireHand() {
  GameData::IsCutRope(true);
  if (engine::SceneObject* h = hand.get()) h->SetActive(false);
}

void Rope::RefreshVisuals() {
  const bool line = isLineRendering();
  for (const engine::Ref<RopeNode>& n : GetNodes())
    if (RopeNode* node = n.get()) node->SetUseLineRenderer(line);
  if (engine::LineRenderer* l = lr.get()) l->enabled(useLineRenderer);
  UpdateLineRenderer();
}

void Rope::UpdateLineRenderer() {
  engine::LineRenderer* l = lr.get();
  // Beyond this check l is used without a null test, so isLineRendering() has to imply a live lr.
  if (!isLineRendering()) {
    if (l) l->positions.clear();
    return;
  }
  const std::vector<engine::Ref<RopeNode>>& links = GetNodes();
  engine::Transform* self = transform();
  std::vector<engine::Vector3>& points = l->positions;
  points.clear();
  if (links.size() == 1) {
    // A lone link draws its own length, stretched by nodeLineLengthFactor.
    if (RopeNode* n = links.front().get()) {
      engine::Transform* t = n->transform();
      const engine::Vector3 centre = self->InverseTransformPoint(t->position());
      const engine::Vector3 half = self->InverseTransformDirection(t->right()) * (n->nodeLength / 2.0f * nodeLineLengthFactor);
      points.push_back(centre - half);
      points.push_back(centre + half);
    }
  } else {
    for (const engine::Ref<RopeNode>& link : links)
      if (RopeNode* n = link.get()) points.push_back(self->InverseTransformPoint(n->transform()->position()));
  }
  // Written only when it changes, so a steady rope copies no block each frame.
  const float length = static_cast<float>(std::max(static_cast<int>(links.size()) - 1, 1));
  if (l->GetMaterialFloat(kRopeLength, -1.0f) != length) {
    engine::MaterialPropertyBlock& block = MPB();
    l->GetPropertyBlock(block);
    block.SetFloat(kRopeLength, length);
    l->SetPropertyBlock(block);
  }
}

void Rope::SetLineWidth(float f) {
  if (engine::LineRenderer* l = lr.get()) l->widthMultiplier = lineWidthMultiplier * f;
}

// Cuts behind one link: the copy keeps the links up to it and this rope keeps the rest. The
// argument before shifts the cut that many links to the left. With 10 links, shortestNodeCount 1,
// node at index 4 and before 1, the cut index is 3: the copy keeps 0 to 3, this rope 4 to 9.
void Rope::SplitRopeAt(RopeNode* node, int before, bool isLastElement) {
  if (isFadingOut) return;
  const std::vector<engine::Ref<RopeNode>> links = GetNodes();
  if (links.empty()) {
    engine::Log::Warning("Nodes is null. Skip splitting rope.");
    return;
  }
  if (hand && !GameData::IsCutRope()) RetireHand();
  const int count = static_cast<int>(links.size());
  const int shortest = std::max(shortestNodeCount, 1);
  // Both pieces need at least shortest links, so a rope of 5 with shortest 3 stays whole.
  if (count < 2 * shortest) return;
  auto at = std::find_if(links.begin(), links.end(), [node](const engine::Ref<RopeNode>& n) { return n.get() == node; });
  if (at == links.end()) return;
  int a = static_cast<int>(at - links.begin()) - before;
  int upper = count - shortest - 1;
  // A cut behind the last link would leave nothing on the right. With isLastElement it moves to
  // the last allowed place instead: for 10 links and shortest 1, index 9 becomes 8 and this rope
  // keeps link 9.
  if (a < 0 || a >= count - 1) {
    if (!isLastElement) return;
    a = count - shortest - 1;
    upper = a;
  }

  // The copy keeps the left piece; its links move on with the velocities of the originals.
  engine::SceneObject* copyObject = engine::Instantiate(gameObject(), gameObject()->parent());
  Rope* copy = copyObject ? copyObject->GetComponent<Rope>() : nullptr;
  if (!copy) return;
  const std::vector<engine::Ref<RopeNode>> copyLinks = copy->GetNodes();
  for (std::size_t i = 0; i < links.size() && i < copyLinks.size(); ++i) {
    engine::Rigidbody2D* from = links[i]->rb.get();
    engine::Rigidbody2D* to = copyLinks[i]->rb.get();
    if (from && to) {
      to->velocity(from->velocity());
      to->angularVelocity(from->angularVelocity());
    }
    if (from) from->constraints = engine::RigidbodyConstraints2D::None;
  }
  // Read before the trimming, which takes one end link from each rope.
  const bool leftHeld = links.front()->GetFixedType() != 0;
  const bool rightHeld = links.back()->GetFixedType() != 0;

  // With 10 links and shortest 3 the cut stays within 2 to 6, so index 8 becomes 6 and the pieces
  // have 7 and 3 links. The inner max keeps the bounds in order, as std::clamp requires.
  const int index = std::clamp(a, shortest - 1, std::max(upper, shortest - 1));
  TrimRope(index, true);
  copy->TrimRope(index, false);
  // This rope is now the right piece and has lost the left end. If both ends were held both pieces
  // fade; if neither was, both stay.
  if (leftHeld) FadeOut(kRightFadeDuration, kRightFadeDelay);
  if (rightHeld) copy->FadeOut(kLeftFadeDuration, kLeftFadeDelay);
  isSubCut = true;
  copy->isSubCut = true;
  IsComplete = true;
}

// Removes links 0 to index when leftside is true, otherwise index + 1 to the last, so the two
// calls with one index share out the links without gap or overlap.
void Rope::TrimRope(int index, bool leftside) {
  const std::vector<engine::Ref<RopeNode>> links = GetNodes();
  const int last = static_cast<int>(links.size()) - 1;
  if (last < 0) return;
  const int edge = std::min(index, last);
  const int from = leftside ? 0 : edge + 1;
  const int to = leftside ? edge : last;
  std::vector<engine::Ref<RopeNode>> kept;
  std::vector<engine::Rigidbody2D*> removedBodies;
  for (int i = std::max(from, 0); i <= to; ++i)
    if (RopeNode* n = links[static_cast<std::size_t>(i)].get())
      if (engine::Rigidbody2D* b = n->rb.get()) removedBodies.push_back(b);
  for (int i = 0; i <= last; ++i) {
    RopeNode* n = links[static_cast<std::size_t>(i)].get();
    if (!n) continue;
    if (i >= from && i <= to) {
      engine::Destroy(n->gameObject());
      continue;
    }
    // The kept link beside the cut may own the joint across it, and that joint must go along with
    // the body it holds.
    for (engine::Joint2D* j : n->GetComponents<engine::Joint2D>())
      if (std::find(removedBodies.begin(), removedBodies.end(), j->connectedBody.get()) != removedBodies.end())
        engine::Destroy(j);
    kept.emplace_back(n);
  }
  // The cache is set here so that a FadeOut in the same frame reaches only the links that stay.
  _cachedNodes = std::move(kept);
  if (_cachedNodes.empty()) engine::Destroy(gameObject());
}

// Ends by destroying the rope object. It takes effect once per rope, and isFadingOut also makes
// SplitRopeAt refuse, so a fading piece cannot be cut again.
void Rope::FadeOut(float duration, float delay) {
  if (isFadingOut) return;
  isFadingOut = true;
  const std::vector<engine::Ref<RopeNode>> links = GetNodes();
  for (const engine::Ref<RopeNode>& n : links)
    if (RopeNode* node = n.get())
      if (engine::Rigidbody2D* b = node->rb.get()) b->mass = kFadeMass;

  // The callbacks test this handle, because the rope may be destroyed before the fade ends.
  engine::Ref<Rope> self(this);
  auto destroyRope = [self] {
    if (Rope* r = self.get()) engine::Destroy(r->gameObject());
  };
  if (useLineRenderer) {
    // The line's own gradient, faded by one factor over all its alpha keys.
    const engine::Gradient kept = lr ? lr->colorGradient : engine::Gradient();
    tweens::Float(1.0f, 0.0f, duration,
                  [self, kept](float factor) {
                    Rope* r = self.get();
                    engine::LineRenderer* l = r ? r->lr.get() : nullptr;
                    if (!l) return;
                    // Each step starts from the kept gradient, because scaling the current one
                    // would compound the factors. A key of 0.8 reads 0.4 at factor 0.5, whatever
                    // steps came before.
                    engine::Gradient g = kept;
                    for (engine::GradientAlphaKey& k : g.alphaKeys) k.alpha *= factor;
                    l->colorGradient = g;
                  })
        .SetDelay(delay)
        .SetTarget(gameObject())
        .OnComplete(destroyRope);
    return;
  }
  tweens::Sequence all = tweens::NewSequence();
  // Without a line the links' own sprites fade side by side; a link without a sprite is skipped.
  for (const engine::Ref<RopeNode>& n : links)
    if (RopeNode* node = n.get())
      if (engine::SpriteRenderer* sprite = node->rend.get()) all.Join(tweens::DOFade(sprite, 0.0f, duration));
  // An empty group still lasts the fade's time.
  all.Insert(0.0f, tweens::Float(0.0f, 1.0f, duration, [](float) {}));
  all.SetTarget(gameObject()).OnComplete(destroyRope);
}
