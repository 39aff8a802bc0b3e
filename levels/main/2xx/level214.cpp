/*
 * Keeps one object in place and turns a button press into a win. The background part records its x
 * and y at start and compares against them in every late update, while the cat part subscribes to
 * its own button and answers the press. The two share no state.
 */
#include "levels/main/2xx/level214.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level214_bg::Start() { pos = transform().position().xy(); }

void Level214_bg::LateUpdate() {
  const engine::Vec3 p = transform().position();
  // z comes from the current position, so a depth change made elsewhere survives the correction.
  if (p.x != pos.x || p.y != pos.y) transform().setPosition({pos.x, pos.y, p.z});
}

void Level214_cat::Start() {
  auto* button = getComponent<ButtonExtended>();
  if (!button) {
    engine::logError("{}: the cat has no ButtonExtended", name());
    return;
  }
  button->onPress().addListener([this] { Pressed(); }, this);
}

void Level214_cat::Pressed() {
  // Comes before the win effect, so the button is already off while the win is being shown.
  if (auto* button = getComponent<ButtonExtended>()) button->setEnabled(false);
  if (engine::GameObject* parent = gameObject().parent())
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), *parent);
  else
    engine::logError("{}: the cat has no parent to show the win under", name());
}

void register_level214(engine::TypeRegistry& r) {
  r.type<Level214>("Level214").field("items", &Level214::items);
  r.type<Level214_bg>("Level214_bg").field("pos", &Level214_bg::pos);
  r.type<Level214_cat>("Level214_cat").method("Pressed", &Level214_cat::Pressed);
}
