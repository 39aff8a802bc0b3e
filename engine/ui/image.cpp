#include "engine/ui/image.h"

#include "engine/log/log.h"
#include "engine/ui/sprite_library.h"

namespace engine {

void Image::setSprite(std::string name) {
  sprite_ = std::move(name);
  // Looked up now so that a missing picture is reported when it is set.
  if (!sprite_.empty()) SpriteLibrary::size(sprite_);
}

Vec2 Image::nativeSize() const { return sprite_.empty() ? Vec2{} : SpriteLibrary::size(sprite_); }

void Image::setNativeSize() {
  if (sprite_.empty()) return;
  Transform& t = transform();
  t.setAnchorMax(t.anchorMin());
  t.setSizeDelta(nativeSize());
}

void Image::setFillAmount(float a) {
  if (!isFinite(a)) {
    logWarning("refused a fill amount of {} on '{}'", a, name());
    return;
  }
  fillAmount_ = clamp01(a);
}

}  // namespace engine
