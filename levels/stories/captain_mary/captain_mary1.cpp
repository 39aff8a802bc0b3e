/*
 * Steps a map through three pictures with two trigger events. The map reaching its place swaps
 * stage1 for stage2 and enables the candle; the candle reaching candle2 swaps stage2 for stage3
 * and wins. The order is kept by the candle itself, which can't be dragged until MapEntered
 * enables it.
 */
#include "levels/stories/captain_mary/captain_mary1.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary1::Start() {
  if (TriggerEmitter* map = SceneRefs::Need(mapDraggable, *this, "mapDraggable"))
    map->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { MapEntered(c); }, this);
  if (TriggerEmitter* place = SceneRefs::Need(candle2, *this, "candle2"))
    place->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { CandleEntered(c); }, this);
}

void CaptainMary1::MapEntered(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "trig1")) return;
  TriggerEmitter* map = mapDraggable.get();
  engine::GameObject* first = SceneRefs::Need(stage1, *this, "stage1");
  engine::GameObject* second = SceneRefs::Need(stage2, *this, "stage2");
  // Everything the swap needs is checked before anything changes, so a missing object leaves the
  // scene as it was, with the map still in hand.
  if (!map || !first || !second) return;
  AudioManager::PlaySnap();
  // Hiding the map also ends its trigger events, so this step isn't repeated.
  map->gameObject().setActive(false);
  ExtensionMethods::ReplaceWith(*first, *second);
  if (DraggableItem* c = SceneRefs::Need(candle, *this, "candle")) c->setEnabled(true);
  StorySound::Play(*this, hmm);
}

void CaptainMary1::CandleEntered(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "candle")) return;
  TriggerEmitter* place = candle2.get();
  engine::GameObject* second = SceneRefs::Need(stage2, *this, "stage2");
  engine::GameObject* third = SceneRefs::Need(stage3, *this, "stage3");
  if (!place || !second || !third) return;
  // The dragged candle disappears and the image already waiting at candle2 is switched on, so the
  // candle seems to settle exactly in its place.
  other.gameObject().setActive(false);
  if (auto* image = place->gameObject().getComponent<engine::Image>()) image->setEnabled(true);
  StorySound::Play(*this, appearAudio);
  ExtensionMethods::ReplaceWith(*second, *third);
  Win();
}

void register_captain_mary1(engine::TypeRegistry& r) {
  r.type<CaptainMary1>("CaptainMary1")
      .base<LevelBase>()
      .field("appearAudio", &CaptainMary1::appearAudio)
      .field("hmm", &CaptainMary1::hmm)
      .field("mapDraggable", &CaptainMary1::mapDraggable)
      .field("stage1", &CaptainMary1::stage1)
      .field("stage2", &CaptainMary1::stage2)
      .field("stage3", &CaptainMary1::stage3)
      .field("candle", &CaptainMary1::candle)
      .field("candle2", &CaptainMary1::candle2);
}
