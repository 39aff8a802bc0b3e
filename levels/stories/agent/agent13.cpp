/*
 * Links three steps of a puzzle: Update watches the candlestick and slides the books aside, a
 * press swaps the closed safe for the open one, and the card touching the screen wins. No step
 * checks that an earlier one was done, so their order depends on how the scene is laid out.
 */
#include "levels/stories/agent/agent13.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

void Agent13::Start() {
  if (TriggerEmitter* card = SceneRefs::Need(id, *this, "id"))
    card->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { CardEnter(c); }, this);
  if (ButtonExtended* s = SceneRefs::Need(safeClosed, *this, "safeClosed"))
    s->onPress().addListener(
        [this] {
          // The sound plays on a press even if the swap is skipped because one of the two safes is
          // missing.
          StorySound::Play(*this, kasaOpenAudio);
          ButtonExtended* shut = safeClosed.get();
          engine::GameObject* open = safeOpen.get();
          if (shut && open) ExtensionMethods::ReplaceWith(shut->gameObject(), *open);
        },
        this);
}

void Agent13::Update() {
  RotateableItem* candle = samdan.get();
  // The enabled state doubles as the marker for a finished step. An angle of 84.9 returns here,
  // while 85 goes on and is set to exactly 90.
  if (!candle || !candle->enabled() || candle->angle < kTurnedAt) return;
  candle->transform().setLocalEulerAngles({0, 0, kTurnedTo});
  AudioManager::PlaySnap();
  // Without this the snap, the slide and the sound would start again on every frame.
  candle->setEnabled(false);
  engine::GameObject* shelf = SceneRefs::Need(books, *this, "books");
  engine::GameObject* aside = SceneRefs::Need(booksTarget, *this, "booksTarget");
  // Both objects are needed for the slide, but the candlestick is already locked by now, so a
  // missing one is not tried again.
  if (shelf && aside) engine::tween::anchorPos(shelf->transform(), aside->transform().anchoredPosition(), kSlideSeconds);
  StorySound::Play(*this, slideAudio);
}

void Agent13::CardEnter(engine::Collider2D& other) {
  engine::GameObject* s = screen.get();
  // The object itself is compared, not its name, so touching anything else does nothing.
  if (!s || &other.gameObject() != s) return;
  if (auto* image = s->getComponent<engine::Image>()) image->setEnabled(true);
  Win();
  // The card goes away once it has been accepted.
  if (TriggerEmitter* card = id.get()) card->gameObject().setActive(false);
  StorySound::Play(*this, idVermeAudio);
}

void register_agent13(engine::TypeRegistry& r) {
  r.type<Agent13>("Agent13")
      .base<LevelBase>()
      .field("idVermeAudio", &Agent13::idVermeAudio)
      .field("kasaOpenAudio", &Agent13::kasaOpenAudio)
      .field("slideAudio", &Agent13::slideAudio)
      .field("samdan", &Agent13::samdan)
      .field("safeClosed", &Agent13::safeClosed)
      .field("safeOpen", &Agent13::safeOpen)
      .field("id", &Agent13::id)
      .field("books", &Agent13::books)
      .field("booksTarget", &Agent13::booksTarget)
      .field("screen", &Agent13::screen);
}
