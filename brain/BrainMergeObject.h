// BrainMergeObject: a tap object of a brain level that merges with others of its kind. Held over another
// merge object while it is dragged for durationMerge seconds (of physics steps), it hides the other one;
// when the other one grows and merges into its taker (changeScale and mergeIntoSelf), its count joins
// this one's and this object grows by scaleIncrease per merged unit. Grown to scaleMarkResult (x scale)
// it becomes the answer of its BrainTapObject, so a tap then solves the riddle. A merge into something
// that does not grow ends this object's merging.
#pragma once

#include <cstdint>

#include "data/Sound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/Sprite.h"

namespace Pellar_Tavlin::Control {

class BrainTapObject;

class BrainMergeObject : public engine::Behaviour {
 public:
  // Seconds of the grow after a merge: longer when the object taken in was the larger one.
  static constexpr float kGrowFromLarger = 0.5f;
  static constexpr float kGrowFromSmaller = 0.4f;

  bool mergeIntoSelf = false;
  bool changeScale = false;
  float scaleIncrease = 0.0f;  // local scale added per merged unit
  bool changeTexture = false;
  engine::SpriteRef texture;
  Data::Sound audioMerge;
  float scaleMarkResult = 1.0f;  // x scale at which the object becomes the answer
  float durationMerge = 0.3f;    // seconds held over another merge object
  int32_t m_numMerge = 1;        // units merged into this object, itself included
  engine::Vector3 scaleDefault;  // the local scale at creation
  float _t = 0.0f;
  bool _merging = false;
  engine::Ref<BrainTapObject> _brainTapObject;  // the object's own tap riddle

  static void Fields(engine::FieldTable<BrainMergeObject>& t);

  int32_t NumMerge() const { return m_numMerge; }
  void NumMerge(int32_t value) { m_numMerge = value; }

  void Awake() override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Merge(BrainMergeObject& other);
  void OnGrown();
};

}  // namespace Pellar_Tavlin::Control
