/*
 * Waits for the hive to touch the bear's head, then swaps hive and bear for their other objects,
 * sends the bear off and wins. All of it hangs on the one listener added in Start; the pulsing
 * stars are decoration and run even if the hive is missing.
 */
#include "levels/stories/betty/betty7.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;

void Betty7::Start() {
  if (TriggerEmitter* hive = SceneRefs::Need(beeHive, *this, "beeHive"))
    hive->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Dropped(c); }, this);
  for (const auto& h : stars)
    if (engine::GameObject* s = h.get())
      engine::tween::scale(s->transform(), 1.1f, 1).setEase(Ease::InOutSine).setLoops(-1, engine::tween::LoopType::Yoyo);
}

void Betty7::Dropped(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "head")) return;
  TriggerEmitter* hive = beeHive.get();
  // Checked before anything changes, so without the running bear the scene stays as it was. The
  // floor hive and the resting bear may be missing.
  engine::GameObject* running = SceneRefs::Need(bear2, *this, "bear2");
  if (!hive || !running) return;
  if (beeHiveFloor) ExtensionMethods::ReplaceWith(hive->gameObject(), *beeHiveFloor);
  StorySound::Play(*this, beeAudio);
  if (bear1) ExtensionMethods::ReplaceWith(*bear1, *running);
  // Relative to where the running bear stands. At 250 units per second the 5000 take 20 s, so he
  // is still running when the 2.5 s given to Win are up.
  engine::tween::anchorPosX(running->transform(), 5000, kRunSpeed).setRelative().setSpeedBased();
  Win(nullptr, kWinAfter);
}

// Run speed and win delay are compile-time constants, so a scene cannot set them.
void register_betty7(engine::TypeRegistry& r) {
  r.type<Betty7>("Betty7")
      .base<LevelBase>()
      .field("beeAudio", &Betty7::beeAudio)
      .field("content", &Betty7::content)
      .field("stars", &Betty7::stars)
      .field("beeHive", &Betty7::beeHive)
      .field("bear1", &Betty7::bear1)
      .field("bear2", &Betty7::bear2)
      .field("beeHiveFloor", &Betty7::beeHiveFloor);
}
