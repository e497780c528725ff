// What the riddle components of a brain level share: the input gate and the answer marks. A mark comes
// from the object pool at the riddle's position with no rotation, grows from scale 0 to its final scale
// over 0.25 s and (when asked) fades its sprites and images in over 0.35 s. A wrong answer's mark goes
// back to the pool after 1 s, with its sound and a vibration when the player has vibration on; a
// correct mark stays until its riddle releases it, or until the next level returns every pooled object.
#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"

namespace Pellar_Tavlin::Control {

class BrainLevelAsset;

namespace BrainRiddle {

using TemplatePtr = std::shared_ptr<const engine::Template>;

constexpr float kMarkScaleSeconds = 0.25f;
constexpr float kMarkFadeSeconds = 0.35f;
constexpr float kWrongMarkSeconds = 1.0f;

// Riddle input is ignored while the brain manager is winning (GAME_WIN) or ending a level
// (GAME_ENDING); false when there is no manager.
bool InputLocked();

// Where a mark goes: world position (no parent), a child of parent keeping the world position, or a
// child of parent at a local position.
struct Placement {
  engine::Vector3 position;
  engine::Transform* parent = nullptr;
  bool local = false;  // position is in parent's local space
};

// A mark from the pool as above; null for a null template. A pooled mark spawned again drops its
// earlier pending release, so a mark reused for a new answer is never taken back early.
engine::SceneObject* ShowMark(const TemplatePtr& prefab, const Placement& at, float finalScale, bool fadeIn);
// The correct mark (the UI one when ui) and audioCorrect; the mark stays. Null without an asset.
engine::SceneObject* ShowCorrect(const BrainLevelAsset* asset, bool ui, const Placement& at, float finalScale,
                                 bool fadeIn);
// The wrong mark, audioWrong, one vibration (when switched on) and the mark back to the pool 1 s later.
engine::SceneObject* ShowWrong(const BrainLevelAsset* asset, bool ui, const Placement& at, float finalScale,
                               bool fadeIn);
void PlayCorrect(const BrainLevelAsset* asset);
void PlayWrong(const BrainLevelAsset* asset);
// One vibration when GameData::VibrateStatus is on.
void Vibrate();
// The mark back to the pool after seconds of game time (unless it is spawned again before then).
void ReleaseLater(engine::SceneObject* mark, float seconds);
// The mark back to the pool now when it is still out; clears the reference.
void Release(engine::Ref<engine::SceneObject>& mark);

}  // namespace BrainRiddle
}  // namespace Pellar_Tavlin::Control
