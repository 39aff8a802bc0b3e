/*
 * Makes the image over a dot ignore pointer hits while that dot is held, and registers the fields
 * it shares with other dot-line levels.
 */
#include "levels/main/1xx/level158.h"

#include "core/components/button_extended.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"

void Level158::DotHeld(std::size_t i, bool held) {
  // An index past the end or an empty handle becomes null and changes nothing.
  ButtonExtended* dot = i < dots.size() ? dots[i].get() : nullptr;
  engine::GameObject* cover = dot ? dot->gameObject().child(0) : nullptr;
  if (auto* image = cover ? cover->getComponent<engine::Image>() : nullptr) image->setRaycastTarget(!held);
}

void register_level158(engine::TypeRegistry& r) {
  auto b = r.type<Level158>("Level158");
  registerDotLineFields(b);
}
