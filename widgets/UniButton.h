// UniButton: the game's button. Every press plays the click sound, an optional press motion scales
// the button (or another element) while pressed, and a press that slid off the button never clicks.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "widgets/Motions.h"
#include "widgets/PressMotion.h"

namespace Skyloom::UniUI {

class UniButton : public engine::Button, public PressMotion {
 public:
  bool isStartGame = false;
  engine::Ref<engine::RectTransform> affectObject;

  // The sound every press plays, told whether the button starts a game. The game installs it once at
  // start-up (the widgets know no audio manager); with none installed presses are silent.
  static void SetPressSound(std::function<void(bool isStartGame)> sound);

  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  // Ends the press under way as a lift would; a pointer that never pressed the button is ignored.
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  engine::RectTransform* AffectObject() const override;

  static void Fields(engine::FieldTable<UniButton>& t);
};

class UniButtonRichText : public UniButton, public IUniRichText {
 public:
  engine::Ref<engine::Label> text;
  engine::Label* Text() const override { return text.get(); }
  static void Fields(engine::FieldTable<UniButtonRichText>& t);
};

}  // namespace Skyloom::UniUI
