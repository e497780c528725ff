/*
 * Plays one sound effect when the object's collider is pressed, as long as the tap switch is on
 * and no UI is hit.
 */
#include "brain/BrainTapPlaySound.h"

#include "data/AudioManager.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/ui/EventSystem.h"

namespace Pellar_Tavlin::Control {

void BrainTapPlaySound::Fields(engine::FieldTable<BrainTapPlaySound>& t) {
  t.Field("sound", &BrainTapPlaySound::sound).Field("m_canTapSound", &BrainTapPlaySound::m_canTapSound, true);
}

void BrainTapPlaySound::OnMouseDown() {
  if (!m_canTapSound) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  // An empty raycast result means that no UI element takes the press, so a button drawn over the
  // object does not also trigger its sound.
  if (!engine::EventSystem::Raycast(engine::Vector2(pointer.x, pointer.y)).empty()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioFx(sound);
}

}  // namespace Pellar_Tavlin::Control
