/*
 * Tracks two tasks that may be done in either order and wins when the second is finished. The
 * winch handler counts turns and shortens the chain; the rope handler swaps the sails. Each then
 * checks the other's result, count at 5 or sail2 active, and the shared flag over keeps the win to
 * one.
 */
#include "levels/stories/captain_mary/captain_mary2.h"

#include "core/components/swipeable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary2::Start() {
  if (SwipeableItem* winch = SceneRefs::Need(vana, *this, "vana"))
    winch->onSwiped.addListener([this] { WinchSwiped(); }, this);
  if (SwipeableItem* rope = SceneRefs::Need(halat, *this, "halat"))
    rope->onSwiped.addListener([this] { RopeSwiped(); }, this);
}

void CaptainMary2::WinchSwiped() {
  // Also keeps count within the five entries of kChainHeights.
  if (count >= 5) return;
  engine::GameObject* chain = SceneRefs::Need(capa1, *this, "capa1");
  if (!chain) return;
  // Read before count goes up: the first swipe takes entry 0, height 370, and the fifth takes
  // entry 4, height 0.
  const float height = kChainHeights[count];
  ++count;
  engine::tween::sizeDelta(chain->transform(), {chain->transform().sizeDelta().x, height}, kTurnSeconds)
      .setEase(engine::tween::Ease::OutBack)
      .setTarget(this);
  StorySound::Play(*this, capaAudio);
  // With the rope done after three turns, nothing happens until the fifth turn finds sail2 active
  // and wins here.
  if (count == 5 && sail2 && sail2->activeSelf() && !over) {
    over = true;
    Win();
  }
}

void CaptainMary2::RopeSwiped() {
  StorySound::Play(*this, sail2Audio);
  engine::GameObject* old = SceneRefs::Need(sail1, *this, "sail1");
  engine::GameObject* hoisted = SceneRefs::Need(sail2, *this, "sail2");
  if (!old || !hoisted) return;
  ExtensionMethods::ReplaceWith(*old, *hoisted);
  // Further swipes of the rope get here too, so over stops a second win.
  if (count == 5 && !over) {
    over = true;
    Win();
  }
}

void register_captain_mary2(engine::TypeRegistry& r) {
  r.type<CaptainMary2>("CaptainMary2")
      .base<LevelBase>()
      .field("capaAudio", &CaptainMary2::capaAudio)
      .field("sail2Audio", &CaptainMary2::sail2Audio)
      .field("vana", &CaptainMary2::vana)
      .field("capa1", &CaptainMary2::capa1)
      .field("halat", &CaptainMary2::halat)
      .field("sail1", &CaptainMary2::sail1)
      .field("sail2", &CaptainMary2::sail2)
      .field("count", &CaptainMary2::count);
}
