/*
 * Runs a short chain of drops: the donuts bring out the bread, the chisel goes into the bread, and
 * the bread is then delivered to win. Start attaches one trigger listener per item and filters
 * contacts by the other collider's name. The steps are tied together by `isChiselHidden`, which
 * ChiselIn sets and the bread's listener checks.
 */
#include "levels/stories/prison/prison5.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Prison5::Start() {
  if (TriggerEmitter* d = SceneRefs::Need(donuts, *this, "donuts"))
    d->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "donutTrig")) DonutsGiven();
        },
        this);
  if (TriggerEmitter* c = SceneRefs::Need(chisel, *this, "chisel"))
    c->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "bread")) ChiselIn();
        },
        this);
  if (engine::GameObject* b = SceneRefs::Need(bread, *this, "bread"))
    if (auto* emitter = b->getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener(
          [this](engine::Collider2D& other) {
            // The flag is read at the moment of entry. Bread brought without the chisel is
            // ignored, and since this is an enter event it has to leave the trigger and come back
            // once the chisel is inside.
            if (isChiselHidden && StoryNames::Is(other, "breadTrig")) BreadBrought();
          },
          this);
}

void Prison5::DonutsGiven() {
  AudioManager::PlaySnap();
  if (TriggerEmitter* d = donuts.get()) d->gameObject().setActive(false);
  if (kas && kas2) ExtensionMethods::ReplaceWith(*kas, *kas2);
  engine::GameObject* b = bread.get();
  if (!b) return;
  b->setActive(true);
  // The bread slides from its current place by a random vector of at most 100 units: a draw of
  // (0.3, -0.4) moves it by (30, -40), a distance of 50.
  engine::tween::anchorPos(b->transform(), context().random().insideUnitCircle() * kPopOffset, kPopSeconds)
      .setRelative();
}

void Prison5::ChiselIn() {
  TriggerEmitter* c = chisel.get();
  engine::GameObject* b = bread.get();
  if (!c || !b) return;
  StorySound::Play(*this, hideAudio);
  // Dragging ends before the tweens start, so the player's pointer does not compete with them for
  // the chisel's position.
  if (auto* drag = c->gameObject().getComponent<DraggableItem>()) drag->setEnabled(false);
  // The target is the bread's position at this instant; the chisel does not follow if the bread is
  // moved during the 0.75 s.
  engine::tween::move(c->transform(), b->transform().position(), kHideSeconds);
  engine::tween::scale(c->transform(), 0, kHideSeconds);
  // Set without waiting for the tweens, so the bread can be delivered while the chisel is still
  // shrinking.
  isChiselHidden = true;
}

void Prison5::BreadBrought() {
  AudioManager::PlaySnap();
  if (engine::GameObject* b = bread.get()) b->setActive(false);
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
  Win();
}

// Registering `isChiselHidden` lets a scene start with the chisel already in the bread.
void register_prison5(engine::TypeRegistry& r) {
  r.type<Prison5>("Prison5")
      .base<LevelBase>()
      .field("hideAudio", &Prison5::hideAudio)
      .field("kas", &Prison5::kas)
      .field("kas2", &Prison5::kas2)
      .field("donuts", &Prison5::donuts)
      .field("bread", &Prison5::bread)
      .field("chisel", &Prison5::chisel)
      .field("face1", &Prison5::face1)
      .field("face2", &Prison5::face2)
      .field("isChiselHidden", &Prison5::isChiselHidden);
}
