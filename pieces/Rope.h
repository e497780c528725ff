// Rope: the owner of a chain of RopeNode links, drawn as one textured line through them (or by the
// links' own sprites). A swipe cuts it in two: the rope keeps the links after the cut and a copy of
// it keeps the links up to the cut, each copy link moving on as its original did. Which pieces fade
// away depends on which rope ends were held to the world. The first rope of the normal game shows a
// swiping hand until the player has cut a rope once.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Material.h"
#include "pieces/RopeNode.h"

class Rope : public engine::Behaviour {
 public:
  // Fade timings of the pieces of a cut: the right piece when the first end is held, the left piece
  // when the last end is held.
  static constexpr float kRightFadeDuration = 0.15f, kRightFadeDelay = 0.1f;
  static constexpr float kLeftFadeDuration = 1.5f, kLeftFadeDelay = 2.5f;
  static constexpr float kFadeMass = 0.01f;  // a fading piece weighs almost nothing

  engine::Ref<engine::LineRenderer> lr;  // draws the rope, or none
  bool generateStrechBridgeColliders = false;
  bool useLineRenderer = true;
  float lineWidthMultiplier = 0.5f;
  int32_t shortestNodeCount = 1;      // the fewest links each piece of a cut keeps
  float nodeLineLengthFactor = 0.5f;  // stretch of a lone link's line
  bool isSubCut = false;              // set on both pieces of a cut
  bool isFadingOut = false;           // a fading rope takes no further cut
  bool IsComplete = false;            // set on the piece a cut leaves in place
  engine::Ref<engine::SceneObject> hand;  // the first-cut hint, or none

  static void Fields(engine::FieldTable<Rope>& t);

  // The block every rope passes its line's "_RopeLength" through (one per process; each line keeps
  // its own copy of the values).
  static engine::MaterialPropertyBlock& MPB();

  bool isLineRendering() const { return lr && useLineRenderer; }

  // The links under the rope, in child order; rebuilt when empty or when one was destroyed.
  const std::vector<engine::Ref<RopeNode>>& GetNodes();
  // The cut at node (before: 1 to cut on its left side). A cut at the left half of the first link or
  // the right half of the last one cuts nothing unless isLastElement asks to cut off the last link.
  // A rope of fewer than twice shortestNodeCount links, or one fading out, is not cut.
  void SplitRopeAt(RopeNode* node, int before, bool isLastElement);
  // Removes links 0..index (leftside) or index+1..last, with the joints that held the others to them;
  // a rope left without links destroys itself.
  void TrimRope(int index, bool leftside);
  // Makes the links almost weightless and fades the rope out after delay (the line) or at once (the
  // link sprites), then destroys it. A second call does nothing.
  void FadeOut(float duration, float delay);

  // Sprites shown or hidden for the line, the line on or off, then the line's points.
  void RefreshVisuals();
  void UpdateLineRenderer();
  void SetLineWidth(float f);
  // A bridge collider on every link for each joint that joins it to another link of this rope (links
  // that already have one are left as they are).
  void GenerateStrechBridgeColliders();
  void OnNodesCreated() { RefreshVisuals(); }
  void CopyInstanceData(const Rope* r) {
    if (r) isFadingOut = r->isFadingOut;
  }

  // Display, bridges and the first-cut hint.
  void Start() override;
  void LateUpdate() override;
  // A rope that goes away while its hint shows counts as cut once, so the hint is shown only once.
  void OnDisable() override;

 private:
  // Hides the hint for good once it was shown.
  void RetireHand();

  std::vector<engine::Ref<RopeNode>> _cachedNodes;
};
