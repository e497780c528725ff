// BrainTapPairObject: a card of a memory game inside a BrainGroupObject. It lies face down; the
// card's deselection (by its GestureSelectable: a finger that goes down elsewhere) turns it face up.
// A card opened while one of its partners is open matches it: both vanish and the group hears of the
// pair. A card opened while another unmatched card is open closes both. What it reports:
// actionChooseAnswer, set by the group when the level is created, before this object wakes.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

class BrainGroupObject;
class BrainLevelAsset;

class BrainTapPairObject : public engine::Behaviour {
 public:
  static constexpr float kCloseSeconds = 0.3f;
  static constexpr float kVanishSeconds = 0.5f;

  std::vector<engine::Ref<BrainTapPairObject>> m_listObjectLink;  // its partners
  bool m_isOpen = false;
  bool m_isCorrect = false;
  engine::Action<> actionChooseAnswer;
  engine::Ref<engine::SceneObject> image;  // the card face
  engine::Vector3 _imgRotate;              // the face's local rotation when up, Euler degrees
  std::shared_ptr<const BrainLevelAsset> levelAsset;
  engine::Ref<gesture::GestureSelectable> fingerSelectable;
  engine::Ref<BrainGroupObject> m_groupPairObject;

  static void Fields(engine::FieldTable<BrainTapPairObject>& t);

  void Start() override;
  void OnDestroy() override;

  bool IsOpen() const { return m_isOpen; }
  void IsOpen(bool value) { m_isOpen = value; }
  // Matched with a partner.
  bool IsCorrect() const { return m_isCorrect; }
  void IsCorrect(bool value) { m_isCorrect = value; }

  // Shows the face as it was authored (a closing turn still running is dropped) and marks it open.
  void Open();
  // Marks it closed and turns the face edge-on over 0.3 s, then hides it.
  void Close();
  // Shrinks the card to nothing over 0.5 s, then deactivates it.
  void Vanish();

 private:
  void OnDeselected(const gesture::FingerEvent& e);
};

}  // namespace Pellar_Tavlin::Control
