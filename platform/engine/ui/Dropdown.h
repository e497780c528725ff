// Dropdown: a caption showing the chosen option (text and image) that opens a simple list of every
// option above everything else; choosing one sets value and raises onValueChanged, tapping outside
// closes the list.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/Button.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

class Label;
class Image;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    SpriteRef image;
    static void Fields(FieldTable<OptionData>& t);
  };
  class DropdownEvent : public UIEvent<int> {};

  std::vector<OptionData> options;
  Ref<Label> captionText;
  Ref<Image> captionImage;
  // Row height of the list (0: the dropdown's own height).
  float itemHeight = 0.0f;
  Color listColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color itemColor = Color::white();
  Color selectedItemColor{0.8f, 0.88f, 1.0f, 1.0f};
  Color itemTextColor{0.2f, 0.2f, 0.2f, 1.0f};
  DropdownEvent onValueChanged;

  int value() const { return value_; }
  void value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& more);
  void ClearOptions();
  // Shows the chosen option in the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.get() != nullptr; }
  // The list's rows while it is open (tests tap them).
  SceneObject* ItemObject(int index) const;

  void OnPointerClick(PointerEventData& eventData) override;
  void Start() override { RefreshShownValue(); }
  void OnDisable() override;

  static void Fields(FieldTable<Dropdown>& t);

 private:
  void Set(int v, bool notify);
  void Choose(int index);

  int value_ = 0;
  Ref<SceneObject> list_;
  Ref<SceneObject> blocker_;
  std::vector<Ref<SceneObject>> items_;
};

}  // namespace engine
