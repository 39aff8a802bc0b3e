#pragma once

#include <memory>
#include <string>

#include "engine/object/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pixel_texture.h"

namespace engine {

// A texture on the canvas (a picture by asset name, or a video frame), drawn
// through a UV rectangle that can be moved to scroll the texture.
class RawImage : public Graphic {
 public:
  const std::string& texture() const { return texture_; }
  void setTexture(std::string name) { texture_ = std::move(name); }
  // Pixels made at run time (a video player's texture); while set they are
  // drawn in place of the named texture.
  const std::shared_ptr<const PixelTexture>& pixels() const { return pixels_; }
  void setPixels(std::shared_ptr<const PixelTexture> p) { pixels_ = std::move(p); }
  // In texture units: (0, 0, 1, 1) shows the whole texture once.
  Rect uvRect() const { return uvRect_; }
  void setUvRect(Rect r);

 private:
  std::string texture_;
  std::shared_ptr<const PixelTexture> pixels_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
