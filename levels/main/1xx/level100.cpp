/*
 * Times how long the egg stays away from its place without a break and then melts it. Exit and
 * enter events switch isOutside, Update adds frame time while it is set, and Melt runs once and
 * delays the win. With the default flags, no time counts until a first exit is seen.
 */
#include "levels/main/1xx/level100.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level100::Start() {
  TriggerEmitter* egg = SceneRefs::Need(chocolateEgg, *this, "chocolateEgg");
  if (!egg) return;
  egg->OnTriggerExit2d.addListener(
      [this](engine::Collider2D& other) {
        if (other.gameObject().compareTag("Player")) isOutside = true;
      },
      this);
  egg->OnTriggerEnter2d.addListener(
      [this](engine::Collider2D& other) {
        if (!other.gameObject().compareTag("Player")) return;
        isOutside = false;
        // With maxTime 2, an egg out for 1.5 s, put back and taken out again needs the full 2 s
        // once more.
        timer = 0;
      },
      this);
}

void Level100::Update() {
  if (over || !isOutside) return;
  timer += context().time().deltaTime;
  if (timer >= maxTime) Melt();
}

void Level100::Melt() {
  over = true;
  TriggerEmitter* egg = chocolateEgg.get();
  if (!egg) return;
  engine::GameObject& object = egg->gameObject();
  // Only the image is turned off; the object must stay active, or the child shown below would be
  // hidden with it.
  if (auto* image = object.getComponent<engine::Image>()) image->setEnabled(false);
  if (auto* drag = object.getComponent<DraggableItem>()) drag->setEnabled(false);
  if (object.childCount() > 0)
    object.child(0)->setActive(true);
  else
    engine::logError("{}: the egg has no surprise child to show", name());
  // The wait keeps a handle, not a plain pointer, and looks the egg up again before the win, which
  // is skipped if the handle gives nothing.
  engine::Handle<engine::GameObject> at = &object;
  ExtensionMethods::WaitAndDo(this, kWinDelay, [this, at] {
    if (engine::GameObject* where = at.get()) LevelEffects::Win(LevelEffects::correctPrefab(), *where, gameObject());
  });
}

void register_level100(engine::TypeRegistry& r) {
  r.type<Level100>("Level100")
      .field("chocolateEgg", &Level100::chocolateEgg)
      .field("timer", &Level100::timer)
      .field("maxTime", &Level100::maxTime)
      .field("isOutside", &Level100::isOutside)
      .field("over", &Level100::over);
}
