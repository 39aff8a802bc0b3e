/*
 * Two separate chains hang on trigger contacts and share no state here. Bite makes the donkey
 * scream for a second and, if the bison is near, swaps it for the awake one. Eat feeds the banana
 * to the gorilla and wins; it does not ask whether the bison has been woken.
 */
#include "levels/stories/tom/tom23.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/tom/shared/tom_pieces.h"

void Tom23::Start() {
  if (TriggerEmitter* c = SceneRefs::Need(crab, *this, "crab")) {
    // A stay event repeats as long as the contact lasts, so a crab already on the donkey can bite
    // as soon as its emitter is on again.
    c->OnTriggerStay2d.addListener([this](engine::Collider2D& other) { Bite(other); }, this);
    if (DraggableItem* d = TomPieces::DragOf(crab)) d->DragEndedEvent.addListener(d, &DraggableItem::ResetPosition);
  }
  if (TriggerEmitter* b = SceneRefs::Need(banana, *this, "banana"))
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Eat(other); }, this);
}

void Tom23::Bite(engine::Collider2D& other) {
  TriggerEmitter* c = crab.get();
  if (!c || !StoryNames::Is(other, "donkey")) return;
  StorySound::Play(*this, crabBiteAudio);
  // Without this the lasting contact would start a new bite at every event. The timer below turns
  // it on again after the scream.
  c->setEnabled(false);
  engine::Image* d = donkey.get();
  if (d) d->setSprite(donkeyScreamSprite.name);
  // The crab goes back at the bite itself, without waiting for the player to let go.
  if (DraggableItem* drag = TomPieces::DragOf(crab)) drag->ResetPosition();
  engine::GameObject* sleeping = bison.get();
  // The limit is strict: at the default, a distance of 274 wakes the bison and 275 does not.
  // Anchored positions are compared, so both objects need the same parent and anchors for the
  // distance to mean anything.
  if (d && sleeping && (sleeping->transform().anchoredPosition() - d->transform().anchoredPosition()).length() < bisonDistReq)
    TomPieces::Swap(bison, bisonAwake);
  ExtensionMethods::WaitAndDo(this, kScreamSeconds, [this] {
    if (TriggerEmitter* again = crab.get()) again->setEnabled(true);
    if (engine::Image* calm = donkey.get()) calm->setSprite(donkeyNormalSprite.name);
  });
}

void Tom23::Eat(engine::Collider2D& other) {
  TriggerEmitter* b = banana.get();
  if (!b || !StoryNames::Is(other, "gorilla")) return;
  StorySound::Play(*this, eatAudio);
  // Emitter and dragging both go off, so the banana is eaten once and cannot be pulled away during
  // the tweens.
  b->setEnabled(false);
  if (DraggableItem* d = TomPieces::DragOf(banana)) d->Disable();
  engine::tween::scale(b->transform(), 0, kEatSeconds);
  // The target is the gorilla's position at the contact. Shrinking and moving take the same half
  // second, so the face changes and the win come as the banana vanishes.
  engine::tween::move(b->transform(), other.transform().position(), kEatSeconds).onComplete([this] {
    if (engine::Image* g = gorilla.get()) g->setSprite(gorillaHappySprite.name);
    if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
    GameManager::WinGame(transform(), kWinAfter);
  });
}

void register_tom23(engine::TypeRegistry& r) {
  r.type<Tom23>("Tom23")
      .field("crabBiteAudio", &Tom23::crabBiteAudio)
      .field("eatAudio", &Tom23::eatAudio)
      .field("crab", &Tom23::crab)
      .field("donkey", &Tom23::donkey)
      .field("donkeyNormalSprite", &Tom23::donkeyNormalSprite)
      .field("donkeyScreamSprite", &Tom23::donkeyScreamSprite)
      .field("bison", &Tom23::bison)
      .field("bisonDistReq", &Tom23::bisonDistReq)
      .field("bisonAwake", &Tom23::bisonAwake)
      .field("banana", &Tom23::banana)
      .field("gorilla", &Tom23::gorilla)
      .field("gorillaHappySprite", &Tom23::gorillaHappySprite)
      .field("tomFace", &Tom23::tomFace)
      .field("tomHappySprite", &Tom23::tomHappySprite);
}
