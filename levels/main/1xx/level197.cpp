/*
 * Runs a one-way sequence in which each step opens the next. A contact on the bucket's trigger
 * starts the pour, the pour animation's State2End sets state 2, and from then on a shake is
 * accepted; the shake animation's PlayState4 swaps the dogs and schedules the win. Progress hangs
 * on those animation events: if State2End never arrives, state stays 1 and Shaken keeps returning
 * early.
 */
#include "levels/main/1xx/level197.h"

#include "core/components/shake_detector.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level197::Start() {
  LevelDrops::OnEnter(kova, *this, "kova", [this](engine::Collider2D&) {
    if (TriggerEmitter* bucket = kova.get()) Poured(*bucket);
  });
  if (auto* shake = getComponent<ShakeDetector>())
    shake->onShake.addListener([this] { Shaken(); }, this);
  else
    engine::logError("{}: no ShakeDetector on the level object", name());
}

void Level197::Poured(TriggerEmitter& bucket) {
  // state stays 1 until State2End, so it can't tell a second contact during the pour from the
  // first; this flag can.
  if (asd) return;
  asd = true;
  LevelDrops::ForceRelease(LevelDrops::ItemOf(bucket, *this));
  // State2End reactivates the bucket's object but not this component, so the empty bucket comes
  // back with its emitter still off.
  bucket.setEnabled(false);
  PlayLevelClip(*this, kovaSound);
  Play("state2");
  bucket.gameObject().setActive(false);
}

void Level197::State2End() {
  if (TriggerEmitter* bucket = SceneRefs::Need(kova, *this, "kova")) {
    bucket->gameObject().setActive(true);
    if (auto* img = bucket->getComponent<engine::Image>()) img->setSprite(kovaEmpty.name);
  }
  state = 2;
}

// Shaking before the dog is wet, or again while it shakes, does nothing.
void Level197::Shaken() {
  if (state != 2) return;
  state = 3;
  PlayLevelClip(*this, silkelenmeSound);
  Play("state4");
}

void Level197::PlayState4() {
  // A repeated animation event stops here, so the win is scheduled once.
  if (state == 4) return;
  state = 4;
  // The animator goes off before the swap, so a clip that animates the dogs can't undo it.
  if (auto* anim = getComponent<engine::Animator>()) anim->setEnabled(false);
  if (engine::GameObject* wet = SceneRefs::Need(dog3, *this, "dog3")) wet->setActive(false);
  if (engine::GameObject* dry = SceneRefs::Need(dog4, *this, "dog4")) dry->setActive(true);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void Level197::PlayDamlaSound() { PlayLevelClip(*this, damlaSound); }

void Level197::Play(const char* animState) {
  if (auto* anim = getComponent<engine::Animator>())
    anim->play(animState);
  else
    engine::logError("{}: no Animator on the level object", name());
}

void register_level197(engine::TypeRegistry& r) {
  r.type<Level197>("Level197")
      .field("damlaSound", &Level197::damlaSound)
      .field("kovaSound", &Level197::kovaSound)
      .field("silkelenmeSound", &Level197::silkelenmeSound)
      .field("kova", &Level197::kova)
      .field("kovaEmpty", &Level197::kovaEmpty)
      .field("dog3", &Level197::dog3)
      .field("dog4", &Level197::dog4)
      .field("state", &Level197::state)
      .field("asd", &Level197::asd)
      .method("State2End", &Level197::State2End)
      .method("PlayState4", &Level197::PlayState4)
      .method("PlayDamlaSound", &Level197::PlayDamlaSound);
}
