/*
 * Edits a line or block of UTF-8 text from keyboard input, filtering characters by the field's
 * validation rule and mirroring the result into a label. Focus is held in one shared reference, so
 * activating a field first ends editing in the previous one. While focused, Update feeds typed
 * characters to Append, handles Backspace and Return, and restores the starting text on Escape.
 * Text changes store text_, refresh the label and then raise onValueChanged, so listeners see the
 * finished state. Limits and positions count code points, not bytes.
 */
#include "platform/engine/ui/InputField.h"

#include <string_view>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/object/Runtime.h"

namespace engine {
namespace {

// One reference shared by all fields; the function-local static is created on first use.
Ref<InputField>& FocusedField() {
  static Ref<InputField> focused;
  return focused;
}

// Turns UTF-8 into code points so that positions and limits count characters. The bytes C3 A9 give
// (0x03 << 6) | 0x29 = 0xE9, one character.
std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    // The check below also catches a sequence cut off by the end of the string, so the loop never
    // reads past it.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      out.push_back(0xFFFD);  // broken byte: a replacement character, then go on
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

// The reverse of Decode, appending one code point in one to four bytes: 0x20AC becomes E2 82 AC.
void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters beyond ASCII count as letters for names (accented names are names).
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFD); }
// Case changes cover ASCII alone, so accented letters that IsLetter accepts keep the case they
// were typed in.
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

}  // namespace

InputField* InputField::Focused() { return FocusedField().get(); }
// Drops the shared reference without going through DeactivateInputField, so no onEndEdit is
// raised.
void InputField::ResetShared() { FocusedField().reset(); }

int InputField::characterCount() const { return static_cast<int>(Decode(text_).size()); }

// Expands a content type into the line, input and validation settings. Standard and Autocorrected
// leave lineType alone, and Custom leaves all three alone. Existing text is not filtered again
// here.
void InputField::contentType(ContentType type) {
  contentType_ = type;
  switch (type) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
      inputType = type == ContentType::Standard ? InputType::Standard : InputType::AutoCorrect;
      characterValidation = CharacterValidation::None;
      break;
    case ContentType::IntegerNumber:
      lineType = LineType::SingleLine;
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::Integer;
      break;
    case ContentType::DecimalNumber:
      lineType = LineType::SingleLine;
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::Decimal;
      break;
    case ContentType::Alphanumeric:
      lineType = LineType::SingleLine;
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::Alphanumeric;
      break;
    case ContentType::Name:
      lineType = LineType::SingleLine;
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::Name;
      break;
    case ContentType::EmailAddress:
      lineType = LineType::SingleLine;
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::EmailAddress;
      break;
    case ContentType::Password:
      lineType = LineType::SingleLine;
      inputType = InputType::Password;
      characterValidation = CharacterValidation::None;
      break;
    case ContentType::Pin:
      lineType = LineType::SingleLine;
      inputType = InputType::Password;
      characterValidation = CharacterValidation::Integer;
      break;
    case ContentType::Custom: break;
  }
  // The input type may have changed between plain and masked, so the shown text is rebuilt.
  UpdateLabel();
}

// Returns the character to insert at pos, possibly altered, or 0 to refuse it. The text passed in
// is the text before the insertion, and pos counts code points.
char32_t InputField::Validate(const std::string& text, int pos, char32_t ch) const {
  // This refuses newlines as well, so SetText and Append deal with them before calling here.
  if (ch < 0x20 || ch == 0x7F) return 0;  // control characters never enter the text
  const std::vector<char32_t> cps = Decode(text);
  const char32_t prev = pos > 0 && pos <= static_cast<int>(cps.size()) ? cps[static_cast<std::size_t>(pos - 1)] : 0;
  auto contains = [&](char32_t c) {
    for (char32_t x : cps)
      if (x == c) return true;
    return false;
  };
  switch (characterValidation) {
    case CharacterValidation::None: return ch;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      // A digit may not go in front of a leading minus: 3 at the start of "-5" would give "3-5".
      if (IsDigit(ch)) return (pos == 0 && !cps.empty() && cps[0] == U'-') ? 0 : ch;
      if (ch == U'-') return pos == 0 && !contains(U'-') ? ch : 0;
      // A comma is stored as a point, so typing "1,5" gives "1.5". A second separator is refused.
      if (characterValidation == CharacterValidation::Decimal && (ch == U'.' || ch == U','))
        return contains(U'.') || (pos == 0 && !cps.empty() && cps[0] == U'-') ? 0 : U'.';
      return 0;
    }
    case CharacterValidation::Alphanumeric: return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
    case CharacterValidation::Name: {
      // Capitalises the first letter and those after a space, and lowers the rest: "aB cD" becomes
      // "Ab Cd".
      if (IsLetter(ch)) return pos == 0 || prev == U' ' ? Upper(ch) : Lower(ch);
      if (ch == U'\'') return pos > 0 && prev != U' ' && prev != U'\'' && !contains(U'\'') ? ch : 0;
      if (ch == U' ') return pos > 0 && prev != U' ' && prev != U'\'' ? ch : 0;
      return 0;
    }
    // Filters characters without checking for a complete address: one @, and no dot at the start
    // or after another dot. An unfinished "a@" is accepted, as it must be while typing.
    case CharacterValidation::EmailAddress: {
      if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
      if (ch == U'@') return contains(U'@') ? 0 : ch;
      if (ch == U'.') return pos > 0 && prev != U'.' ? ch : 0;
      static constexpr std::u32string_view kAllowed = U"!#$%&'*+-/=?^_`{|}~";
      return kAllowed.find(ch) != std::u32string_view::npos ? ch : 0;
    }
  }
  return ch;
}

// Builds the result in a separate string because Start passes text_ itself as the value. Refused
// characters do not count towards the limit.
void InputField::SetText(const std::string& value, bool notify) {
  std::string filtered;
  int count = 0;
  for (char32_t ch : Decode(value)) {
    if (characterLimit > 0 && count >= characterLimit) break;
    if (ch == U'\n' && multiLine()) {
      filtered += '\n';
      ++count;
      continue;
    }
    // Validation sees just what has been accepted so far. With the Integer rule, "12-3" loses its
    // minus, which is not at position 0, and becomes "123". The onValidateInput callback is not
    // consulted on this path.
    char32_t v = characterValidation == CharacterValidation::None ? (ch < 0x20 ? 0 : ch) : Validate(filtered, count, ch);
    if (v == 0) continue;
    Encode(v, filtered);
    ++count;
  }
  // Unchanged text raises no event even when notify is set, but the label is still refreshed.
  if (filtered == text_) {
    UpdateLabel();
    return;
  }
  text_ = std::move(filtered);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

// Adds typed characters at the end. They gather in a copy, so a batch raises one onValueChanged
// instead of one per character.
void InputField::Append(const std::string& typed) {
  if (readOnly) return;
  std::string next = text_;
  int count = characterCount();
  bool changed = false;
  for (char32_t ch : Decode(typed)) {
    if (ch == U'\n' || ch == U'\r') {
      if (lineType == LineType::MultiLineNewline) {
        if (characterLimit > 0 && count >= characterLimit) continue;
        next += '\n';
        ++count;
        changed = true;
        continue;
      }
      // Text typed before the line break is stored and announced first, so onSubmit receives it.
      // For "ab\ncd" in a single-line field, "ab" is submitted and "cd" is dropped.
      if (changed) {
        text_ = next;
        UpdateLabel();
        onValueChanged.Invoke(text_);
        changed = false;
      }
      Submit();
      return;
    }
    // Skips the character instead of leaving the loop, so a line break later in the batch can
    // still submit a full field.
    if (characterLimit > 0 && count >= characterLimit) continue;
    // A custom validator replaces the built-in rules entirely; count is the insert position, as
    // text goes in at the end.
    char32_t v = onValidateInput ? onValidateInput(next, count, ch) : Validate(next, count, ch);
    if (v == 0) continue;
    Encode(v, next);
    ++count;
    changed = true;
  }
  if (!changed) return;
  text_ = std::move(next);
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
  if (readOnly || text_.empty()) return;
  // Steps back over continuation bytes (10xxxxxx) so a whole character goes. In 61 C3 A9 the cut
  // moves from index 2 to 1, leaving 61. The empty check above keeps size() - 1 from wrapping.
  std::size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  text_.erase(cut);
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

std::string InputField::DisplayedText() const {
  if (inputType != InputType::Password) return text_;
  std::string out;
  // One mask character per code point, so the mask's length does not reveal multi-byte characters.
  for (std::size_t i = 0, n = Decode(text_).size(); i < n; ++i) Encode(asteriskChar, out);
  return out;
}

void InputField::UpdateLabel() {
  if (Label* l = textComponent.get()) l->text(DisplayedText());
  // The placeholder shows just while the text is empty; label and placeholder are both optional.
  if (Graphic* p = placeholder.get()) p->enabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || focused_) return;
  Ref<InputField>& f = FocusedField();
  // The previous field is ended before the reference moves, so its onEndEdit comes before this
  // field takes focus.
  if (InputField* other = f.get(); other && other != this) other->DeactivateInputField();
  f = this;
  focused_ = true;
  wasCanceled_ = false;
  // Kept so that Escape can restore it.
  originalText_ = text_;
  Select();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that calls back in returns at the check above. Submit,
  // deselection, disabling and Escape can all lead here, yet onEndEdit is raised once per focus.
  focused_ = false;
  Ref<InputField>& f = FocusedField();
  if (f.get() == this) f.reset();
  onEndEdit.Invoke(text_);
}

void InputField::Submit() {
  // Listeners run while the field still has focus, and onEndEdit follows. If one of them changes
  // the text, onEndEdit receives the changed text.
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::Start() {
  // Loading fills contentType_ directly, so the preset is applied here, before SetText filters by
  // characterValidation. Custom keeps its individually loaded settings.
  if (contentType_ != ContentType::Custom) contentType(contentType_);
  SetText(text_, false);
  UpdateLabel();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Set before the text is restored and editing ends, so onValueChanged and onEndEdit listeners
    // can already tell that the edit was cancelled.
    wasCanceled_ = true;
    SetText(originalText_, true);
    DeactivateInputField();
    return;
  }
  const std::string& typed = Input::inputString();
  if (!typed.empty()) Append(typed);
  // Append may have submitted on a line break in the typed text. Without this check the Return
  // test below would submit a second time.
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    if (lineType == LineType::MultiLineNewline) Append("\n");
    else Submit();
  }
}

void InputField::OnDisable() {
  // Ends the edit before the base class shuts down, so a disabled field does not keep the shared
  // focus.
  DeactivateInputField();
  Selectable::OnDisable();
}

// Registers text_ and contentType_ as raw members, bypassing SetText and the contentType setter;
// Start makes up for both.
void InputField::Fields(FieldTable<InputField>& t) {
  t.Inherit<Selectable>();
  t.Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("text", &InputField::text_)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("contentType", &InputField::contentType_)
      .Field("lineType", &InputField::lineType)
      .Field("inputType", &InputField::inputType)
      .Field("characterValidation", &InputField::characterValidation)
      .Field("readOnly", &InputField::readOnly)
      .Field("caretColor", &InputField::caretColor);
}

}  // namespace engine
