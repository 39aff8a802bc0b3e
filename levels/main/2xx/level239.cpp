/*
 * Links two trigger events into a chain: the knife touching the balloon leads to the egg, and the
 * egg touching the pan leads to the win. Each handler receives whatever collider entered and sorts
 * it by tag. Cut shows the egg that Cook later waits for, so the two normally run in that order,
 * though no flag enforces it.
 */
#include "levels/main/2xx/level239.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level239::Start() {
  LevelDrops::OnEnter(knife, *this, "knife", [this](engine::Collider2D& other) { Cut(other); });
  LevelDrops::OnEnter(tava, *this, "tava", [this](engine::Collider2D& other) { Cook(other); });
}

void Level239::Cut(engine::Collider2D& other) {
  if (!LevelDrops::Tagged(other, "Player")) return;
  engine::GameObject& balloon = other.gameObject();
  PlayLevelClip(*this, baloonExplodeSound);
  // The burst is a child of the balloon and would vanish with it, which is why the balloon is
  // destroyed only after kBalloonGone, leaving the burst a second on screen.
  if (engine::GameObject* burst = balloon.child(0)) burst->setActive(true);
  context().destroy(balloon, kBalloonGone);
  // Runs at 0.5 s, while the burst is still there. The chicken and the egg are looked up at that
  // point, so if one is missing the other still changes.
  ExtensionMethods::WaitAndDo(this, kEggAfter, [this] {
    if (engine::Image* hen = SceneRefs::Need(chicken, *this, "chicken")) hen->setSprite(chickenScaredSprite.name);
    if (engine::GameObject* e = SceneRefs::Need(egg, *this, "egg")) e->setActive(true);
    PlayLevelClip(*this, eggExposedSpund);
  });
}

void Level239::Cook(engine::Collider2D& other) {
  // Anything else that touches the pan is ignored and leaves its trigger on for the egg.
  if (!LevelDrops::Tagged(other, "Enemy")) return;
  // The pan has done its work; a late second egg cannot pass the level again.
  if (TriggerEmitter* pan = tava.get()) pan->setEnabled(false);
  PlayLevelClip(*this, eggBreakSound);
  if (engine::GameObject* e = egg.get()) e->setActive(false);
  // The list holds pointers to the two fields, so the handles are read in place, and an unset one
  // is skipped.
  for (const auto* shown : {&eggShell, &omelette})
    if (engine::GameObject* g = shown->get()) g->setActive(true);
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level239(engine::TypeRegistry& r) {
  r.type<Level239>("Level239")
      .field("baloonExplodeSound", &Level239::baloonExplodeSound)
      .field("eggExposedSpund", &Level239::eggExposedSpund)
      .field("eggBreakSound", &Level239::eggBreakSound)
      .field("knife", &Level239::knife)
      .field("tava", &Level239::tava)
      .field("chicken", &Level239::chicken)
      .field("chickenScaredSprite", &Level239::chickenScaredSprite)
      .field("egg", &Level239::egg)
      .field("eggShell", &Level239::eggShell)
      .field("omelette", &Level239::omelette);
}
