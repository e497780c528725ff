// BrainEraseObject: a cover of a brain level that the player rubs away with an eraser object. On every
// physics step in which the eraser stays in this object's trigger the cover turns white and loses
// _speedErase of alpha; at 0.01 or less the cover is deactivated, revealing what lies under it (which is
// a riddle of its own: the cover reports nothing).
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace Pellar_Tavlin::Control {

class BrainEraseObject : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> _eraseObj;     // the eraser
  engine::Ref<engine::SpriteRenderer> _image;     // the cover's sprite
  float _alpha = 1.0f;                            // the cover's alpha, from its colour at start
  bool _isErase = false;                          // the cover is gone
  float _speedErase = 0.01f;                      // alpha taken per physics step

  static void Fields(engine::FieldTable<BrainEraseObject>& t);

  void Start() override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
};

}  // namespace Pellar_Tavlin::Control
