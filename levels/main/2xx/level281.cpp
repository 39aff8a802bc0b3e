/*
 * Runs a small chain of drag puzzles in which each piece's trigger handler checks the name of what
 * it touched. Hay on the cow brings out the dung after a delay, and the lake fills the bucket.
 * Water and dung on the flower each set their own flag and call FlowerStep, which wins once both
 * are set, in either order. Tweens that a later step may have to stop carry the piece's game
 * object as their id.
 */
#include "levels/main/2xx/level281.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

using engine::tween::Ease;

// Shrinks the piece away and hides it once it is gone.
void ShrinkAway(engine::GameObject& piece, float seconds) {
  // The tween ends later, so its callback holds a handle and looks the piece up again, doing
  // nothing if it is gone by then.
  engine::Handle<engine::GameObject> h(piece);
  engine::tween::scale(piece.transform(), 0, seconds).setEase(Ease::InBack).setId(&piece).onComplete([h] {
    if (engine::GameObject* g = h.get()) g->setActive(false);
  });
}

// Grows the object from `from` times nothing to the scale it has.
void GrowFrom(engine::GameObject& g, float from, float seconds, Ease ease) {
  // The end size is the scale at the moment of the call, so the object must be at its full size
  // when this runs.
  engine::tween::scale(g.transform(), g.transform().localScale(), seconds).from({from, from, from}).setEase(ease);
}

}  // namespace

void Level281::Start() {
  if (TriggerEmitter* b = SceneRefs::Need(bucket, *this, "bucket")) bucketI = b->getComponent<engine::Image>();
  TriggerEmitter* pieces[] = {
      LevelDrops::OnEnter(hay, *this, "hay", [this](engine::Collider2D& other) { HayAt(other); }),
      LevelDrops::OnEnter(bucket, *this, "bucket", [this](engine::Collider2D& other) { BucketAt(other); }),
      LevelDrops::OnEnter(poop, *this, "poop", [this](engine::Collider2D& other) { PoopAt(other); })};
  // Pieces that could not be hooked up are skipped, and the others still work.
  for (TriggerEmitter* piece : pieces)
    if (piece) LevelDrops::FrontOnDrag(*this, LevelDrops::ItemOf(*piece, *this));
}

void Level281::HayAt(engine::Collider2D& other) {
  if (!LevelDrops::Named(other, "cow")) return;
  TriggerEmitter* h = hay.get();
  if (!h) return;
  PlayLevelClip(*this, inekSes);
  h->setEnabled(false);
  ShrinkAway(h->gameObject(), animSpeed);
  // The cow replaced is the one the hay touched, taken from the collider.
  if (engine::GameObject* eating = SceneRefs::Need(cowEating, *this, "cowEating"))
    ExtensionMethods::ReplaceWith(other.gameObject(), *eating);
  // The dung appears only along this path, so the flower cannot be fertilised by it until the cow
  // has been fed.
  ExtensionMethods::WaitAndDo(this, kDungDelay, [this] {
    PlayLevelClip(*this, gubreSes);
    TriggerEmitter* dung = SceneRefs::Need(poop, *this, "poop");
    if (!dung) return;
    dung->gameObject().setActive(true);
    GrowFrom(dung->gameObject(), 0, animSpeed, Ease::OutBack);
  });
}

void Level281::BucketAt(engine::Collider2D& other) {
  TriggerEmitter* b = bucket.get();
  engine::Image* image = bucketI.get();
  if (!b || !image) return;
  engine::Transform& t = b->transform();
  if (LevelDrops::Named(other, "lake")) {
    PlayLevelClip(*this, suSes);
    // Turning the lake off makes filling a single event, so the bucket cannot be dipped again.
    other.gameObject().setActive(false);
    image->setSprite(bucketFullSprite.name);
    // Two yoyo loops go up to kPulseTo and back, each taking half of animSpeed, so the bucket is
    // at its old size after one animSpeed.
    engine::tween::scale(t, kPulseTo, animSpeed * 0.5f)
        .setEase(Ease::OutQuad)
        .setLoops(2, engine::tween::LoopType::Yoyo)
        .setId(&b->gameObject());
  } else if (LevelDrops::Named(other, "flower") && image->sprite() == bucketFullSprite.name) {
    PlayLevelClip(*this, kovaSes);
    b->setEnabled(false);
    // A pulse still under way would grow the poured bucket back.
    engine::tween::TweenSystem::of(context()).kill(&b->gameObject());
    engine::tween::scale(t, 0, animSpeed).setEase(Ease::InBack).setId(&b->gameObject());
    flowerWatered = true;
    image->setSprite(bucketEmptySprite.name);
    FlowerStep();
  }
}

void Level281::PoopAt(engine::Collider2D& other) {
  if (!LevelDrops::Named(other, "flower")) return;
  TriggerEmitter* dung = poop.get();
  if (!dung) return;
  dung->setEnabled(false);
  // The flag has to be set before FlowerStep, which reads it to decide between the sad reaction
  // and the win.
  flowerFertilized = true;
  FlowerStep();
  // Its growing in may still run.
  engine::tween::TweenSystem::of(context()).kill(&dung->gameObject());
  ShrinkAway(dung->gameObject(), animSpeed);
}

void Level281::FlowerStep() {
  // The first of the two helpers ends here with a bounce of the sad flower. If water came first,
  // flowerFertilized is still false; the dung then makes both true and goes on to the win.
  if (!flowerWatered || !flowerFertilized) {
    if (engine::GameObject* sad = SceneRefs::Need(flowerSad, *this, "flowerSad"))
      GrowFrom(*sad, kReactFrom, animSpeed, Ease::OutBack);
    return;
  }
  PlayLevelClip(*this, winSes);
  // The swap comes before the growth so that the happy flower is the one on show while it bounces.
  LevelDrops::Swap(flowerSad, flowerHappy);
  if (engine::GameObject* happy = SceneRefs::Need(flowerHappy, *this, "flowerHappy"))
    GrowFrom(*happy, kReactFrom, animSpeed, Ease::OutBack);
  LevelDrops::Swap(womanSad, womanHappy);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level281(engine::TypeRegistry& r) {
  r.type<Level281>("Level281")
      .field("suSes", &Level281::suSes)
      .field("kovaSes", &Level281::kovaSes)
      .field("inekSes", &Level281::inekSes)
      .field("gubreSes", &Level281::gubreSes)
      .field("winSes", &Level281::winSes)
      .field("animSpeed", &Level281::animSpeed)
      .field("hay", &Level281::hay)
      .field("bucket", &Level281::bucket)
      .field("bucketFullSprite", &Level281::bucketFullSprite)
      .field("bucketEmptySprite", &Level281::bucketEmptySprite)
      .field("poop", &Level281::poop)
      .field("cowNormal", &Level281::cowNormal)
      .field("cowEating", &Level281::cowEating)
      .field("flowerSad", &Level281::flowerSad)
      .field("flowerHappy", &Level281::flowerHappy)
      .field("womanSad", &Level281::womanSad)
      .field("womanHappy", &Level281::womanHappy);
}
