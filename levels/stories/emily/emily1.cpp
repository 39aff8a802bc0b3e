/*
 * Counts feedings of the bone and the corns towards a single win. Start wires trigger listeners
 * that check the name of what was touched and pass the match to Feed, which plays the sound, sends
 * the piece off, shrinks it and counts it. The feeding that brings count to kToFeed calls Win,
 * which waits before the closing sound, the happy face and the win call.
 */
#include "levels/stories/emily/emily1.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/emily/shared/emily_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Emily1::Start() {
  if (TriggerEmitter* b = SceneRefs::Need(bone, *this, "bone"))
    b->OnTriggerEnter2d.addListener(
        [this, b](engine::Collider2D& other) {
          if (StoryNames::Is(other, "dogTrig")) Feed(*b, other, dogAudio);
        },
        this);
  for (TriggerEmitter* corn : SceneRefs::NeedAll(corns, *this, "corns")) {
    if (!corn) continue;
    if (auto* drag = corn->gameObject().getComponent<DraggableItem>())
      ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { StorySound::Play(*this, misirAudio); });
    corn->OnTriggerEnter2d.addListener(
        [this, corn](engine::Collider2D& other) {
          // Returning here for other colliders matters: the one that gets past is switched off
          // below.
          if (!StoryNames::Is(other, "chickenTrig")) return;
          Feed(*corn, other, tavukAudio);
          // Each chicken eats one corn.
          other.setEnabled(false);
        },
        this);
  }
}

void Emily1::Feed(TriggerEmitter& piece, engine::Collider2D& at, const engine::AudioClipRef& sound) {
  StorySound::Play(*this, sound);
  EmilyPieces::Deliver(piece, at.transform().position(), kEatSeconds);
  engine::tween::scale(piece.transform(), 0.0f, kEatSeconds);
  // Equality, not a minimum, keeps the win single: with count starting at 0, the third feeding
  // gives 3 and wins, while a fourth would give 4 and do nothing.
  if (++count == kToFeed) Win();
}

void Emily1::Win() {
  // Both this wait and kEatSeconds are 0.5, so the sound and the face come as the last piece has
  // shrunk away.
  ExtensionMethods::WaitAndDo(this, kWinSoundAfter, [this] {
    StorySound::Play(*this, winAudio);
    EmilyPieces::Face(*this, emilyFace, emilyHappy);
    GameManager::WinGame(transform(), kWinAfter);
  });
}

void register_emily1(engine::TypeRegistry& r) {
  r.type<Emily1>("Emily1")
      .field("misirAudio", &Emily1::misirAudio)
      .field("tavukAudio", &Emily1::tavukAudio)
      .field("dogAudio", &Emily1::dogAudio)
      .field("winAudio", &Emily1::winAudio)
      .field("bone", &Emily1::bone)
      .field("corns", &Emily1::corns)
      .field("emilyFace", &Emily1::emilyFace)
      .field("emilyHappy", &Emily1::emilyHappy)
      .field("count", &Emily1::count);
}
