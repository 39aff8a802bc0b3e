/*
 * Plays the level through two independent trigger handlers that swap scene objects by showing one
 * and hiding another. The shovel's handler can repeat without harm, while the bone's runs once and
 * leads to the win. Neither reads the other's state.
 */
#include "levels/main/0xx/level69.h"

#include "core/extension_methods/extension_methods.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

namespace {
void setShown(const engine::Handle<engine::GameObject>& h, bool shown) {
  if (engine::GameObject* g = h.get()) g->setActive(shown);
}
}  // namespace

void Level69_shovel::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag() != "Player") return;
  setShown(hole, true);
  setShown(bump, false);
}

void Level69_bone::OnTriggerEnter2D(engine::Collider2D& other) {
  // The latch comes first, so touching the dog again during the wait cannot start a second win.
  if (over || other.gameObject().tag() != "Enemy") return;
  over = true;
  // Only the picture is switched off. The bone's object stays active, as the wait below is started
  // on this component.
  if (auto* image = getComponent<engine::Image>()) image->setEnabled(false);
  setShown(dog, false);
  setShown(dog2, true);
  setShown(kid, false);
  setShown(kidSmile, true);
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    // The win is shown two levels up from the bone, so both parents must exist; the hierarchy is
    // read when the wait ends, not at the touch.
    engine::GameObject* parent = gameObject().parent();
    engine::GameObject* grand = parent ? parent->parent() : nullptr;
    if (!grand) {
      engine::logError("{}: no grandparent to show the win under", name());
      return;
    }
    LevelEffects::WinInside(LevelEffects::correctPrefab(), *grand);
  });
}

void register_level69(engine::TypeRegistry& r) {
  r.type<Level69>("Level69")
      .field("bump", &Level69::bump)
      .field("hole", &Level69::hole)
      .field("dog", &Level69::dog)
      .field("dog2", &Level69::dog2)
      .field("kid", &Level69::kid)
      .field("kidHappy", &Level69::kidHappy);
  r.type<Level69_shovel>("Level69_shovel").field("hole", &Level69_shovel::hole).field("bump", &Level69_shovel::bump);
  r.type<Level69_bone>("Level69_bone")
      .field("dog", &Level69_bone::dog)
      .field("dog2", &Level69_bone::dog2)
      .field("kid", &Level69_bone::kid)
      .field("kidSmile", &Level69_bone::kidSmile)
      .field("over", &Level69_bone::over)
      .field("winDelay", &Level69_bone::winDelay);
}
