// CurveRichText: bends the text of the label beside it along a curve. A visible character moves up
// by the curve's value where its middle lies across the text, and tilts with the curve there. Each
// enable bends the current text; later changes of the text, curve or scale wait for the next one.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/ui/Label.h"

namespace Bramble::UI {

class CurveRichText : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> _text;
  // Height of the line over the text's width, 0 at its left edge and 1 at its right.
  engine::AnimationCurve vertexCurve{engine::Keyframe(0, 0, 0, 0), engine::Keyframe(0.25f, 2, 0, 0),
                                     engine::Keyframe(0.5f, 0, 0, 0), engine::Keyframe(0.75f, 2, 0, 0),
                                     engine::Keyframe(1, 0, 0, 0)};
  float curveScale = 1.0f;

  void Awake() override;
  void OnEnable() override;

  // Bends the text when a bend is due; otherwise does nothing.
  void UpdateCurve();
  // Whether the scale or the curve's second key changed since the last check.
  virtual bool ParametersHaveChanged();
  static engine::AnimationCurve CopyAnimationCurve(const engine::AnimationCurve& curve);

  static void Fields(engine::FieldTable<CurveRichText>& t);

 private:
  float _oldCurveScale = std::numeric_limits<float>::max();
  engine::AnimationCurve _oldVertexCurve;
  bool _forceUpdate = false;

  // The bend made at the last enable: the text, curve and scale it was made with, and the last
  // layout it was applied to (corners before and after). The label draws it until its text changes;
  // a new layout of the same text (another font size, a rect set by a layout group) is bent again
  // with the same curve and scale. Only the corners are replaced: colours stay the label's own.
  struct Bent {
    std::string text;
    engine::AnimationCurve curve;
    float scale = 1.0f;
    std::vector<std::array<engine::Vector2, 4>> source;
    std::vector<std::array<engine::Vector2, 4>> bent;
  };
  std::shared_ptr<Bent> _bent;
};

}  // namespace Bramble::UI
