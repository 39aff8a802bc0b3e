/*
 * Counts the hidden places as they are pressed and wins when the count reaches the length of btns.
 * Found takes each pressed button out of play, so a place adds to count once. The snake's trigger
 * leads to Startled, which plays a clip and an animation and leaves count alone.
 */
#include "levels/main/1xx/level183.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level183::Start() {
  for (ButtonExtended* b : SceneRefs::NeedAll(btns, *this, "btns"))
    if (b) b->onPress().addListener([this, b] { Found(*b); }, this);
  LevelDrops::OnEnter(snake, *this, "snake", [this](engine::Collider2D&) { Startled(); });
}

void Level183::Found(ButtonExtended& place) {
  // Without this a second press on the same place would count again and could win the level with
  // places still hidden.
  place.interactable = false;
  if (auto* image = place.getComponent<engine::Image>()) image->setRaycastTarget(false);
  if (AutoDestroySelf* tick = LevelEffects::Show(LevelEffects::correctPrefab(), place.gameObject(), place.gameObject())) {
    tick->SetTime(kTickSeconds);
    tick->transform().setLocalScale({1, 1, 1});
  }
  // The total is the size of btns, so each entry must refer to a real button. With five entries
  // the fifth find makes count 5 and wins; testing for equality keeps the win to that one press.
  if (++count == static_cast<int>(btns.size()))
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
}

void Level183::Startled() {
  // Switching the emitter off is what limits the fright to one time; the snake itself stays in the
  // scene.
  if (TriggerEmitter* s = snake.get()) s->setEnabled(false);
  if (engine::Animator* a = SceneRefs::Need(horse, *this, "horse")) a->play("anim");
  PlayLevelClip(*this, atSound);
}

void register_level183(engine::TypeRegistry& r) {
  r.type<Level183>("Level183")
      .field("atSound", &Level183::atSound)
      .field("btns", &Level183::btns)
      .field("snake", &Level183::snake)
      .field("horse", &Level183::horse)
      .field("count", &Level183::count);
}
