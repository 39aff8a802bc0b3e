/*
 * Drives a small puzzle of three draggable pieces, each with its own trigger handler hooked up in
 * Start. OnKey plays out first and, once its shrink has finished, sets areCatsScared, which
 * OnChocolate needs before it will win. OnMouse stands apart and touches none of that state. The
 * handlers look their piece up again through its handle and do nothing if it is gone.
 */
#include "levels/stories/tom/tom10.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/tom/shared/tom_pieces.h"

void Tom10::Start() {
  TriggerEmitter* c = SceneRefs::Need(chocolate, *this, "chocolate");
  TriggerEmitter* m = SceneRefs::Need(mouse, *this, "mouse");
  TriggerEmitter* k = SceneRefs::Need(key, *this, "key");
  if (c) {
    c->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnChocolate(other); }, this);
    if (DraggableItem* d = TomPieces::DragOf(chocolate))
      d->DragStartedEvent.addListener(
          [this] {
            TriggerEmitter* piece = chocolate.get();
            if (!piece) return;
            // Moved to the level's own object first, so that being the last sibling counts among
            // the level's direct children. The key below keeps its parent and only goes last
            // within it.
            piece->transform().setParent(&transform());
            piece->transform().setAsLastSibling();
          },
          this);
  }
  if (m) m->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnMouse(other); }, this);
  if (k) {
    k->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnKey(other); }, this);
    if (DraggableItem* d = TomPieces::DragOf(key))
      d->DragStartedEvent.addListener(
          [this] {
            if (TriggerEmitter* piece = key.get()) piece->transform().setAsLastSibling();
          },
          this);
  }
}

void Tom10::OnKey(engine::Collider2D& other) {
  TriggerEmitter* k = key.get();
  if (!k || !StoryNames::Is(other, "keyTrig")) return;
  // The key still exists for the half second it shrinks, so its emitter and its dragging are
  // switched off before the tween starts.
  k->setEnabled(false);
  if (DraggableItem* d = TomPieces::DragOf(key)) d->Disable();
  StorySound::Play(*this, keyAudio);
  engine::tween::scale(k->transform(), 0, kShrinkSeconds).onComplete([this] {
    StorySound::Play(*this, barkAudio);
    TomPieces::Swap(cageClosed, cageOpen);
    TomPieces::Swap(cats, cat2);
    // Set only when the shrink ends, so chocolate that arrives during that half second still
    // counts as too early.
    areCatsScared = true;
  });
}

// A side gag: nothing to do with the win.
void Tom10::OnMouse(engine::Collider2D& other) {
  TriggerEmitter* m = mouse.get();
  if (!m || !StoryNames::Is(other, "benchTrig")) return;
  AudioManager::PlaySnap();
  if (engine::GameObject* onBench = mouse2.get()) ExtensionMethods::ReplaceWith(m->gameObject(), *onBench);
  // The break is timed from the landing and does not depend on mouse2 being there; Swap checks the
  // benches when the second is up.
  ExtensionMethods::WaitAndDo(this, kBreakAfter, [this] {
    TomPieces::Swap(bench, benchBroken);
    StorySound::Play(*this, breakAudio);
  });
}

void Tom10::OnChocolate(engine::Collider2D& other) {
  TriggerEmitter* c = chocolate.get();
  // Chocolate brought too early returns before anything is changed, so it stays draggable and can
  // be brought again after the cats have gone.
  if (!c || !areCatsScared || !StoryNames::Is(other, "catTrig")) return;
  if (engine::Image* girl = SceneRefs::Need(catFace, *this, "catFace")) girl->setSprite(catHappySprite.name);
  c->setEnabled(false);
  if (DraggableItem* d = TomPieces::DragOf(chocolate)) d->Disable();
  engine::tween::scale(c->transform(), 0, kShrinkSeconds);
  StorySound::Play(*this, girlCatMeowAudio);
  if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
  // The shrink takes 0.5 of these 1.5 seconds, which leaves a second to see the happy faces.
  // Missing pictures do not hold up the win.
  GameManager::WinGame(transform(), kWinAfter);
}

void register_tom10(engine::TypeRegistry& r) {
  r.type<Tom10>("Tom10")
      .field("breakAudio", &Tom10::breakAudio)
      .field("keyAudio", &Tom10::keyAudio)
      .field("barkAudio", &Tom10::barkAudio)
      .field("girlCatMeowAudio", &Tom10::girlCatMeowAudio)
      .field("chocolate", &Tom10::chocolate)
      .field("mouse", &Tom10::mouse)
      .field("mouse2", &Tom10::mouse2)
      .field("bench", &Tom10::bench)
      .field("benchBroken", &Tom10::benchBroken)
      .field("tomFace", &Tom10::tomFace)
      .field("tomHappySprite", &Tom10::tomHappySprite)
      .field("cats", &Tom10::cats)
      .field("cat2", &Tom10::cat2)
      .field("cageClosed", &Tom10::cageClosed)
      .field("cageOpen", &Tom10::cageOpen)
      .field("key", &Tom10::key)
      .field("catFace", &Tom10::catFace)
      .field("catHappySprite", &Tom10::catHappySprite);
}
