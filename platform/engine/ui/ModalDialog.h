// In-game overlay popups built in code: ModalDialog (a title, a message and one to three buttons over a
// full-screen blocker that swallows every touch below it) and Toast (a short message that fades out).
// Both run on unscaled time, so they work while the game is paused with a time scale of 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object/Component.h"
#include "platform/engine/math/Color.h"

namespace engine {

class Label;

struct DialogButton {
  std::string label;
  std::function<void()> onClick;  // may be empty
};

class ModalDialog : public Behaviour {
 public:
  static constexpr int kSortingOrder = 32000;

  // Opens a dialog; the dialog closes after any button is clicked, then calls that button's callback.
  // More than three buttons keep the first three; none gets a single "OK".
  static ModalDialog* Show(const std::string& title, const std::string& message, std::vector<DialogButton> buttons);
  // The open dialogs, oldest first.
  static std::vector<ModalDialog*> Open();
  // Forgets the open dialogs and the toast (a new runtime starts with none).
  static void ResetShared();

  void Close();
  const std::string& title() const { return title_; }
  const std::string& message() const { return message_; }
  // The button objects in order (tests and the input script tap them).
  SceneObject* ButtonObject(int index) const;
  int buttonCount() const { return static_cast<int>(buttons_.size()); }

 private:
  std::string title_;
  std::string message_;
  std::vector<Ref<SceneObject>> buttons_;
};

class Toast : public Behaviour {
 public:
  static constexpr int kSortingOrder = 32001;
  static constexpr float kFadeSeconds = 0.3f;

  // Shows a message for the given seconds of real time, replacing a toast already showing.
  static Toast* Show(const std::string& message, float seconds = 2.0f);
  static Toast* Current();

  const std::string& message() const { return message_; }
  float remaining() const { return duration_ - elapsed_; }
  void Update() override;

 private:
  std::string message_;
  float duration_ = 2.0f;
  float elapsed_ = 0.0f;
};

}  // namespace engine
