// Textures: RGBA pixels in memory (from a PNG, a drawn shape or a render target) that renderers upload
// and draw. Pixels are straight (not premultiplied) alpha, row 0 at the top.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace engine {

// How a texture is sampled when drawn scaled.
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture {
 public:
  Texture() = default;
  Texture(int width, int height, std::string name = "");

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void name(std::string n) { name_ = std::move(n); }

  // RGBA8, width*height*4 bytes.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& pixels() {
    ++version_;
    return pixels_;
  }
  Color32 GetPixel(int x, int y) const;  // out of range: clear
  void SetPixel(int x, int y, Color32 c);
  void Resize(int width, int height);

  // Bumped on every write access, so a renderer knows to upload again.
  uint64_t version() const { return version_; }
  FilterMode filterMode = FilterMode::Bilinear;
  // A renderer's cached upload of this texture, opaque to everything else.
  std::shared_ptr<void> gpuCache;

 private:
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
};

// A texture that cameras render into and that can be read back (preview images).
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height, "RenderTexture") {}
};

}  // namespace engine
