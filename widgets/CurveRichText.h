// CurveRichText: bends the text of the label beside it along a curve. Each visible character is
// raised by the curve's height at its horizontal place and turned to the curve's slope there.
#pragma once

#include <limits>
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

  // The bent quads and the text they were made for: the label shows them until its text changes.
  struct Bent {
    std::string text;
    std::vector<engine::CharQuad> quads;
  };
  std::shared_ptr<Bent> _bent;
};

}  // namespace Bramble::UI
