// Label: the UI text graphic (plain labels with whole sizes and rich labels with fractional ones are the
// same class). It lays its text out in its rect, caches the layout, and builds quads from it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/render/TextLayout.h"

namespace engine {

class ComponentRegistry;
template <class R>
class FieldTable;

class Label : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void text(std::string value);

  // Font by name ("DejaVuSans", "DejaVuSans-Bold", a .ttf path); unknown names draw in DejaVuSans.
  std::string font = "DejaVuSans";
  float fontSize = 14.0f;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // Picks the largest whole size between min and max at which the whole text fits the rect.
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10.0f;
  float resizeTextMaxSize = 40.0f;
  float lineSpacing = 1.0f;
  // An outline drawn under the glyphs; none while the width is 0.
  Color outlineColor = Color::black();
  float outlineWidth = 0.0f;

  // Runs over a copy of the laid-out quads each time the mesh is built, before the outline is added.
  // Whoever changes what the hook does calls SetVerticesDirty(); a label with a hook rebuilds its mesh
  // every time it is drawn anyway.
  std::function<void(std::vector<CharQuad>&)> meshHook;

  // The size the text needs at fontSize: widest paragraph on one line; height wrapped at the rect width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The laid-out text for the current rect (cached until text, settings or rect change).
  const TextLayoutResult& layout() const;
  // The base size in use (the best-fit result when best fit is on).
  float fontSizeUsed() const { return layout().fontSizeUsed; }
  int lineCount() const { return static_cast<int>(layout().lines.size()); }
  // The settings the fields above make.
  TextSettings settings() const;

  void PopulateMesh(Mesh2D& out) const override;
  // Resizes the rect to the preferred size.
  void SetNativeSize() override;

  static void Fields(FieldTable<Label>& t);

 private:
  std::string text_;

  // Layout cache: valid for exactly this text, settings and rect.
  mutable bool layoutValid_ = false;
  mutable std::string layoutText_;
  mutable TextSettings layoutSettings_;
  mutable Rect layoutRect_;
  mutable TextLayoutResult layout_;
  mutable uint64_t layoutGeneration_ = 0;

  // Mesh cache: rebuilt when the layout, the vertices version, or the outline changes (or a hook is set).
  mutable Mesh2D mesh_;
  mutable uint64_t meshLayoutGeneration_ = 0;
  mutable uint64_t meshVersionBuilt_ = 0;
  mutable Color32 meshColor_;
  mutable Color32 meshOutlineColor_;
  mutable float meshOutlineWidth_ = -1.0f;

  // Preferred sizes, asked for often by layout groups: kept for one text, settings and width.
  struct Preferred {
    bool valid = false;
    std::string text;
    TextSettings settings;
    float width = 0.0f;  // the wrapping width asked with (height only)
    float value = 0.0f;
  };
  mutable Preferred preferredWidth_;
  mutable Preferred preferredHeight_;
};

// Registers Label and TextMesh for templates.
void RegisterTextComponents(ComponentRegistry& registry);
// The names of TextAnchor for templates (labels, text meshes, layout alignment); registering twice
// is harmless.
void RegisterTextAnchorNames(ComponentRegistry& registry);

}  // namespace engine
