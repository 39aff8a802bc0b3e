#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// A sprite on the canvas, by asset name. Its native size is the sprite
// picture's size in pixels (a missing sprite reads as the library's
// fallback size).
class Image : public Graphic {
 public:
  const std::string& sprite() const { return sprite_; }
  // An empty name clears the sprite (a plain coloured rectangle).
  void setSprite(std::string name);
  bool hasSprite() const { return !sprite_.empty(); }

  // (0, 0) without a sprite.
  Vec2 nativeSize() const;
  // Sizes the rectangle to the sprite's native size, collapsing stretched
  // anchors to their minimum so that the size is the size delta. Does
  // nothing without a sprite.
  void setNativeSize();

  ImageType type() const { return type_; }
  void setType(ImageType t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  // Share of a filled image that is shown, 0..1 (clamped).
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float a);
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool on) { fillClockwise_ = on; }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

 private:
  std::string sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
