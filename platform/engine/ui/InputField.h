// InputField: single- or multi-line text entry. Focused by a press or from code, it takes typed text
// from Input, filters it by content type and character limit (a validation hook may change or refuse
// each character), shows it in its label (masked for passwords) and raises change, end-edit and submit
// events.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/ui/Button.h"

namespace engine {

class Label;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType {
    Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4, Name = 5,
    EmailAddress = 6, Password = 7, Pin = 8, Custom = 9
  };
  enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
  enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  class OnChangeEvent : public UIEvent<std::string> {};
  class SubmitEvent : public UIEvent<std::string> {};

  Ref<Label> textComponent;
  Ref<Graphic> placeholder;
  // Characters at most (0: no limit).
  int characterLimit = 0;
  LineType lineType = LineType::SingleLine;
  InputType inputType = InputType::Standard;
  CharacterValidation characterValidation = CharacterValidation::None;
  char32_t asteriskChar = U'*';
  bool readOnly = false;
  // Colour of the text caret while the field is focused.
  Color caretColor{0.196f, 0.196f, 0.196f, 1.0f};
  OnChangeEvent onValueChanged;
  SubmitEvent onEndEdit;
  SubmitEvent onSubmit;
  // Called for each typed character with the text so far and the insert position: return the
  // character to insert (possibly another one) or 0 to refuse it.
  std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)> onValidateInput;

  const std::string& text() const { return text_; }
  // Sets the text, filtered by the content type and the limit, and raises onValueChanged on a change.
  void text(const std::string& value) { SetText(value, true); }
  void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }

  ContentType contentType() const { return contentType_; }
  // Also sets the validation and input type that go with it.
  void contentType(ContentType type);
  bool multiLine() const { return lineType != LineType::SingleLine; }
  bool isFocused() const { return focused_; }
  bool wasCanceled() const { return wasCanceled_; }
  // Characters in the text (UTF-8 code points).
  int characterCount() const;
  int caretPosition() const { return characterCount(); }

  // Focus from code: typed text goes to this field until it is deactivated.
  void ActivateInputField();
  void DeactivateInputField();
  // The focused field, or nullptr.
  static InputField* Focused();
  // Forgets the focused field (a new runtime starts with none).
  static void ResetShared();

  // What the label shows: the text, or a mask of it for passwords.
  std::string DisplayedText() const;
  // Appends typed text as if entered on the keyboard (each character validated).
  void Append(const std::string& typed);
  // Applies the validation of the current settings to one character, 0 when refused.
  char32_t Validate(const std::string& text, int pos, char32_t ch) const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData&) override {}
  void OnDeselect() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  static void Fields(FieldTable<InputField>& t);

 private:
  void SetText(const std::string& value, bool notify);
  void UpdateLabel();
  void Backspace();
  void Submit();

  std::string text_;
  ContentType contentType_ = ContentType::Standard;
  bool focused_ = false;
  bool wasCanceled_ = false;
  std::string originalText_;
};

}  // namespace engine
