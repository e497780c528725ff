/*
 * Keeps a pixel buffer whose size always follows the clamped width and height, and bumps a version
 * on each change so that cached uploads can be told apart from newer contents.
 */
#include "platform/engine/render/Texture.h"

namespace engine {

Texture::Texture(int width, int height, std::string name) : name_(std::move(name)) { Resize(width, height); }

void Texture::Resize(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  // Old contents are dropped, even at an unchanged size; every pixel becomes transparent black.
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  ++version_;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
  // Widened before multiplying to avoid int overflow. At width 4, pixel (1, 2) starts at byte 36.
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return Color32(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  pixels_[i] = c.r;
  pixels_[i + 1] = c.g;
  pixels_[i + 2] = c.b;
  pixels_[i + 3] = c.a;
  ++version_;
}

}  // namespace engine
