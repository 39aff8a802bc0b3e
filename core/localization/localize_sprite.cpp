/*
 * Puts the current language's sprite into the image on the same object, looked up once at start
 * and without a fallback to English.
 */
#include "core/localization/localize_sprite.h"

#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"

void LocalizeSprite::Start() {
  const engine::SpriteRef* sprite = languageEntry(sprites, Strings::curLang());
  // Comes before the image lookup, so a missing image is reported only when there is a sprite to
  // show.
  if (!sprite || sprite->empty()) return;
  auto* image = getComponent<engine::Image>();
  if (!image) {
    engine::logError("'{}': LocalizeSprite without an image on its object", name());
    return;
  }
  image->setSprite(sprite->name);
  if (setNativeSize) image->setNativeSize();
}
