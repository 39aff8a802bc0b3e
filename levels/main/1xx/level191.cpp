/*
 * Runs a round in which a dragged cat either reaches a fish or is seen by a dog. Trigger events
 * keep catZone current, the look button flips lookingRight, and Update compares the two in each
 * frame while the cat is dragged. Eat and Caught both set over, so the first of them to run
 * settles the round. Caught leads through the dog's run and the wrong effect to Res, which puts
 * both animals back and opens the round again.
 */
#include "levels/main/1xx/level191.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

// The zone a collider is, or 1 for any other.
int ZoneOf(const engine::Collider2D& other) {
  if (LevelDrops::Named(other, "zone1")) return 0;
  if (LevelDrops::Named(other, "zone2")) return 2;
  return 1;
}

engine::AudioSource* SoundOf(engine::Component* c) {
  return c ? c->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void Level191::Start() {
  TriggerEmitter* c = LevelDrops::OnEnter(cat, *this, "cat", [this](engine::Collider2D& o) { CatEnter(o); });
  LevelDrops::OnExit(cat, *this, "cat", [this](engine::Collider2D& o) { CatExit(o); });
  catDI = c ? LevelDrops::ItemOf(*c, *this) : nullptr;
  // Drops what the registered field may hold and makes sure both indexes exist, since Res reads
  // pos[0] and pos[1] without a size check.
  pos.assign(2, {});
  if (engine::Image* d = SceneRefs::Need(dog, *this, "dog")) pos[0] = d->transform().position().xy();
  if (c) pos[1] = c->transform().position().xy();
  if (ButtonExtended* b = SceneRefs::Need(lookButton, *this, "lookButton"))
    b->onPress().addListener([this] { Look(); }, this);
  if (catDI) {
    catDI->DragStartedEvent.addListener([this] { if (auto* s = SoundOf(cat.get())) s->play(); }, this);
    catDI->DragEndedEvent.addListener([this] { if (auto* s = SoundOf(cat.get())) s->stop(); }, this);
  }
}

void Level191::Look() {
  lookingRight = !lookingRight;
  ShowDog();
  PlayLevelClip(*this, blinkSound);
}

void Level191::ShowDog() {
  if (engine::Image* d = dog.get()) d->setSprite(lookingRight ? dogRight.name : dogLeft.name);
}

void Level191::CatEnter(engine::Collider2D& other) {
  if (LevelDrops::Named(other, "fish")) {
    Eat(other);
    return;
  }
  // Entering a zone overwrites the old one without waiting for its exit; entering another collider
  // leaves catZone as it is.
  if (const int zone = ZoneOf(other); zone != 1) catZone = zone;
}

void Level191::CatExit(engine::Collider2D& other) {
  // A jump from one zone into the other (the reset) reports the exit and
  // the enter in one step in either order; the exit of the zone the cat
  // has already left must not clear the one it is in.
  const int zone = ZoneOf(other);
  // From zone 0 to zone 2 with the enter first, catZone is already 2, so the exit of 0 is dropped.
  // With the exit first, catZone goes 0, 1, 2.
  if (zone != 1 && zone != catZone) return;
  catZone = 1;
}

void Level191::Eat(engine::Collider2D& fish) {
  // The dog already running at the cat decides the round.
  if (over) return;
  over = true;
  TriggerEmitter* c = cat.get();
  engine::Transform& f = fish.gameObject().transform();
  // child(0) needs a child; without one the fish shrinks where it is.
  if (c && c->transform().childCount() > 0) {
    const engine::Vec3 mouth = c->transform().child(0)->position();
    engine::tween::move(f, {mouth.x, mouth.y, f.position().z}, kEat).setId(&fish.gameObject());
  }
  engine::tween::scale(f, 0.0f, kEat).setEase(engine::tween::Ease::InQuad).setId(&fish.gameObject());
  LevelDrops::ForceRelease(catDI);
  if (catDI) catDI->setEnabled(false);
  LevelEffects::WinAfter(*this, kWinDelay);
  PlayLevelClip(*this, eatSound);
}

void Level191::Update() {
  if (over || !catDI || !catDI->dragging) return;
  // Tested in each frame and not on entry, because the dog may turn, or the drag may begin, while
  // the cat is already in the zone. A catZone of 1 matches neither side.
  const bool seen = (lookingRight && catZone == 2) || (!lookingRight && catZone == 0);
  if (seen) Caught();
}

void Level191::Caught() {
  // Set first, so that Update cannot start a second run and Eat ignores a fish touched during this
  // one.
  over = true;
  LevelDrops::ForceRelease(catDI);
  if (catDI) catDI->setEnabled(false);
  engine::Image* d = dog.get();
  TriggerEmitter* c = cat.get();
  // With no dog or no cat there is no run to wait for, so the wrong effect is started directly.
  if (!d || !c) {
    LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); });
    return;
  }
  if (auto* run = SoundOf(d)) run->play();
  const engine::Vec3 to = c->transform().position();
  // The dog runs in x and y and keeps its own z. The id is the dog's object, by which Res finds
  // the tween.
  engine::tween::move(d->transform(), {to.x, to.y, d->transform().position().z}, kRun)
      .setId(&d->gameObject())
      .onComplete([this] {
        if (auto* run = SoundOf(dog.get())) run->stop();
        LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); });
      });
}

void Level191::Res() {
  if (engine::Image* d = dog.get()) {
    // A run still going would move the dog away from its start again after PutAt.
    engine::tween::TweenSystem::of(context()).kill(&d->gameObject());
    LevelDrops::PutAt(d->transform(), pos[0]);
  }
  if (TriggerEmitter* c = cat.get()) LevelDrops::PutAt(c->transform(), pos[1]);
  LevelDrops::ForceRelease(catDI);
  if (catDI) catDI->setEnabled(true);
  lookingRight = true;
  ShowDog();
  over = false;
}

void register_level191(engine::TypeRegistry& r) {
  r.type<Level191>("Level191")
      .field("blinkSound", &Level191::blinkSound)
      .field("eatSound", &Level191::eatSound)
      .field("dog", &Level191::dog)
      .field("dogRight", &Level191::dogRight)
      .field("dogLeft", &Level191::dogLeft)
      .field("lookButton", &Level191::lookButton)
      .field("cat", &Level191::cat)
      .field("lookingRight", &Level191::lookingRight)
      .field("catZone", &Level191::catZone)
      .field("over", &Level191::over)
      .field("pos", &Level191::pos)
      .method("Res", &Level191::Res);
}
