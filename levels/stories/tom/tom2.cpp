/*
 * Any collider that enters the meat's trigger hides the meat, plays the snap, changes Tom's face
 * and asks GameManager for the win with a delay of 1.
 */
#include "levels/stories/tom/tom2.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"

void Tom2::Start() {
  TriggerEmitter* m = SceneRefs::Need(meat, *this, "meat");
  if (!m) return;
  // Heard once: the first contact of any kind wins.
  auto key = std::make_shared<engine::ListenerKey>();
  *key = m->OnTriggerEnter2d.addListener(
      [this, key](engine::Collider2D&) {
        TriggerEmitter* piece = meat.get();
        if (!piece) return;
        // The listener needs its own key to remove itself, but addListener returns that key only
        // after the lambda is built. Both hold the same shared pointer, so the key can be filled
        // in afterwards.
        piece->OnTriggerEnter2d.removeListener(*key);
        piece->gameObject().setActive(false);
        AudioManager::PlaySnap();
        if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomFaceHappySprite.name);
        GameManager::WinGame(transform(), kWinAfter);
      },
      this);
}

void register_tom2(engine::TypeRegistry& r) {
  r.type<Tom2>("Tom2")
      .field("meat", &Tom2::meat)
      .field("tomFace", &Tom2::tomFace)
      .field("tomFaceHappySprite", &Tom2::tomFaceHappySprite);
}
