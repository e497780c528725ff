// TextMesh: text drawn in the world as a renderer (labels over pieces, floating scores), on the same
// layout as UI labels. One font pixel is characterSize / 10 world units.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/TextLayout.h"

namespace engine {

template <class R>
class FieldTable;

// How lines line up with each other inside the text block.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh : public Renderer {
 public:
  static constexpr float kPixelsPerUnit = 10.0f;

  const std::string& text() const { return text_; }
  void text(std::string value) { text_ = std::move(value); }

  std::string font = "DejaVuSans";
  // Whole pixel size of the font; 0 uses the default of 13.
  int fontSize = 0;
  FontStyle fontStyle = FontStyle::Normal;
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  // Which point of the text block sits at the object's position.
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  bool richText = true;
  Color color = Color::white();
  float offsetZ = 0.0f;

  // As Label::meshHook: runs over a copy of the quads (in local units before scaling) on every build.
  std::function<void(std::vector<CharQuad>&)> meshHook;

  // The text laid out in local font pixels, anchored at the origin (cached).
  const TextLayoutResult& layout() const;
  Bounds bounds() const override;
  void BuildMesh(std::vector<Mesh2D>& out) const override;

  static void Fields(FieldTable<TextMesh>& t);

 private:
  TextSettings Settings() const;

  std::string text_;
  mutable bool valid_ = false;
  mutable std::string cachedText_;
  mutable TextSettings cachedSettings_;
  mutable TextAnchor cachedAnchor_ = TextAnchor::UpperLeft;
  mutable TextLayoutResult layout_;
};

}  // namespace engine
