/*
 * Swaps a dragged piece for its placed copy when the piece's trigger meets the named target.
 * SnapOnto only installs the listener; the swap itself goes through Snap, which can also be called
 * directly.
 */
#include "levels/stories/shared/story_drops.h"

#include <utility>

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/object/game_object.h"
#include "levels/stories/shared/story_names.h"

void StoryDrops::Snap(engine::GameObject& piece, engine::GameObject& placed) {
  AudioManager::PlaySnap();
  ExtensionMethods::ReplaceWith(piece, placed);
}

void StoryDrops::SnapOnto(const engine::Component& owner, TriggerEmitter& piece, std::string target,
                          engine::GameObject& placed, std::function<void()> onSnapped) {
  // The listener outlives this call, so it keeps handles and its own copy of the name instead of
  // the references passed in.
  piece.OnTriggerEnter2d.addListener(
      [loose = engine::Handle<engine::GameObject>(piece.gameObject()),
       shown = engine::Handle<engine::GameObject>(placed), name = std::move(target),
       then = std::move(onSnapped)](engine::Collider2D& other) {
        if (!StoryNames::Is(other, name)) return;
        engine::GameObject* from = loose.get();
        engine::GameObject* to = shown.get();
        // Both objects must still exist; otherwise there is no sound, no swap and no onSnapped.
        if (!from || !to) return;
        Snap(*from, *to);
        if (then) then();
      },
      &owner);
}
