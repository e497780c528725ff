#include "platform/engine/ui/Label.h"

#include <typeindex>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/TextMesh.h"

namespace engine {

void Label::text(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  SetVerticesDirty();
}

TextSettings Label::settings() const {
  TextSettings s;
  s.font = font;
  s.fontSize = fontSize;
  s.fontStyle = fontStyle;
  s.alignment = alignment;
  s.richText = richText;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  s.resizeTextForBestFit = resizeTextForBestFit;
  s.resizeTextMinSize = resizeTextMinSize;
  s.resizeTextMaxSize = resizeTextMaxSize;
  s.lineSpacing = lineSpacing;
  s.color = Color32(color);
  return s;
}

const TextLayoutResult& Label::layout() const {
  // Laid out in white: the label's colour is applied when the mesh is built, so fades and colour
  // tweens never lay the text out again.
  TextSettings s = settings();
  s.color = Color32(255, 255, 255, 255);
  RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect();
  if (!layoutValid_ || r != layoutRect_ || text_ != layoutText_ || !(s == layoutSettings_)) {
    layout_ = TextLayout::Layout(text_, s, r);
    layoutText_ = text_;
    layoutSettings_ = s;
    layoutRect_ = r;
    layoutValid_ = true;
    ++layoutGeneration_;
  }
  return layout_;
}

float Label::preferredWidth() const {
  TextSettings s = settings();
  s.color = Color32(255, 255, 255, 255);
  Preferred& p = preferredWidth_;
  if (!p.valid || p.text != text_ || !(p.settings == s)) {
    p = Preferred{true, text_, s, 0.0f, TextLayout::PreferredWidth(text_, s)};
  }
  return p.value;
}

float Label::preferredHeight() const {
  TextSettings s = settings();
  s.color = Color32(255, 255, 255, 255);
  RectTransform* rt = rectTransform();
  const float width = rt ? rt->rect().width() : 0.0f;
  Preferred& p = preferredHeight_;
  if (!p.valid || p.text != text_ || !(p.settings == s) || p.width != width) {
    p = Preferred{true, text_, s, width, TextLayout::PreferredHeight(text_, s, width)};
  }
  return p.value;
}

void Label::PopulateMesh(Mesh2D& out) const {
  const TextLayoutResult& l = layout();
  const Color32 base(color);
  const Color32 outline(outlineColor);
  const bool stale = meshLayoutGeneration_ != layoutGeneration_ || meshVersionBuilt_ != meshVersion() ||
                     meshColor_ != base || meshOutlineColor_ != outline || meshOutlineWidth_ != outlineWidth;
  if (stale || meshHook) {
    std::vector<CharQuad> quads = l.quads;
    for (CharQuad& q : quads)
      q.color = q.tagColor ? Color32(q.color.r, q.color.g, q.color.b, static_cast<uint8_t>(q.color.a * base.a / 255))
                           : base;
    if (meshHook) meshHook(quads);
    mesh_.Clear();
    mesh_.texture = nullptr;
    TextLayout::AppendMesh(quads, l.texture, mesh_, outline, outlineWidth);
    meshLayoutGeneration_ = layoutGeneration_;
    meshVersionBuilt_ = meshVersion();
    meshColor_ = base;
    meshOutlineColor_ = outline;
    meshOutlineWidth_ = outlineWidth;
  }
  if (mesh_.Empty()) return;
  const int offset = static_cast<int>(out.vertices.size());
  out.vertices.insert(out.vertices.end(), mesh_.vertices.begin(), mesh_.vertices.end());
  for (int i : mesh_.indices) out.indices.push_back(i + offset);
  out.texture = mesh_.texture;
}

void Label::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

void Label::Fields(FieldTable<Label>& t) {
  t.Field("text", &Label::text_).Field("color", &Label::color).Field("raycastTarget", &Label::raycastTarget);
  t.Field("font", &Label::font).Field("fontSize", &Label::fontSize).Field("fontStyle", &Label::fontStyle);
  t.Field("alignment", &Label::alignment).Field("richText", &Label::richText);
  t.Field("horizontalOverflow", &Label::horizontalOverflow).Field("verticalOverflow", &Label::verticalOverflow);
  t.Field("resizeTextForBestFit", &Label::resizeTextForBestFit);
  t.Field("resizeTextMinSize", &Label::resizeTextMinSize).Field("resizeTextMaxSize", &Label::resizeTextMaxSize);
  t.Field("lineSpacing", &Label::lineSpacing);
  t.Field("outlineColor", &Label::outlineColor).Field("outlineWidth", &Label::outlineWidth);
}

void RegisterTextAnchorNames(ComponentRegistry& r) {
  if (!r.EnumNames(std::type_index(typeid(TextAnchor))).empty()) return;
  r.Enum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                      {"UpperCenter", TextAnchor::UpperCenter},
                      {"UpperRight", TextAnchor::UpperRight},
                      {"MiddleLeft", TextAnchor::MiddleLeft},
                      {"MiddleCenter", TextAnchor::MiddleCenter},
                      {"MiddleRight", TextAnchor::MiddleRight},
                      {"LowerLeft", TextAnchor::LowerLeft},
                      {"LowerCenter", TextAnchor::LowerCenter},
                      {"LowerRight", TextAnchor::LowerRight}});
}

void RegisterTextComponents(ComponentRegistry& r) {
  RegisterTextAnchorNames(r);
  r.Enum<FontStyle>({{"Normal", FontStyle::Normal},
                     {"Bold", FontStyle::Bold},
                     {"Italic", FontStyle::Italic},
                     {"BoldAndItalic", FontStyle::BoldAndItalic}});
  r.Enum<HorizontalWrapMode>({{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  r.Enum<VerticalWrapMode>({{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
  r.Enum<TextAlignment>(
      {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
  r.Register<Label>("Label");
  r.Register<TextMesh>("TextMesh");
}

}  // namespace engine
