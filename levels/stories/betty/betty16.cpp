/*
 * Runs two independent strands that meet at the end. Turning the phone to landscape swaps the
 * sleeper's figure in Update, while the fish goes from raw to cooking to cooked through OnFire and
 * a timed swap. Wake joins them: the cooked fish has to touch the turned figure, and that wins.
 */
#include "levels/stories/betty/betty16.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// The two values of GameManager::orientation() that count as landscape; any other leaves him
// unturned.
constexpr int kLandscapeLeft = 3, kLandscapeRight = 4;

}  // namespace

void Betty16::Start() {
  if (TriggerEmitter* f = SceneRefs::Need(fish1, *this, "fish1"))
    f->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { OnFire(c); }, this);
  if (TriggerEmitter* f = SceneRefs::Need(fish3, *this, "fish3"))
    f->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Wake(c); }, this);
}

// He turns once, and turning the phone back leaves him so.
void Betty16::Update() {
  engine::GameObject* before = eskimo1.get();
  // The first figure being active marks that he has not turned yet, so the swap and its sound stop
  // once it is replaced.
  if (over || !before || !before->activeSelf()) return;
  const int o = GameManager::orientation();
  if (o != kLandscapeLeft && o != kLandscapeRight) return;
  if (engine::GameObject* after = SceneRefs::Need(eskimo2, *this, "eskimo2")) ExtensionMethods::ReplaceWith(*before, *after);
  StorySound::Play(*this, rotateAudio);
}

void Betty16::OnFire(engine::Collider2D& other) {
  TriggerEmitter* raw = fish1.get();
  if (!raw || !StoryNames::Is(other, "fishTrig")) return;
  // Looked up before the swap, so the raw fish stays in play if there is nothing to replace it.
  engine::GameObject* cooking = SceneRefs::Need(fish2, *this, "fish2");
  if (!cooking) return;
  ExtensionMethods::ReplaceWith(raw->gameObject(), *cooking);
  AudioManager::PlaySnap();
  // Cooking needs no further action from the player. The handles are tested when the wait ends, as
  // either object may be gone by then.
  ExtensionMethods::WaitAndDo(this, kCooking, [this] {
    if (fish2 && fish3) ExtensionMethods::ReplaceWith(*fish2, fish3->gameObject());
  });
}

void Betty16::Wake(engine::Collider2D& other) {
  TriggerEmitter* cooked = fish3.get();
  // Touching the figure that has not turned does nothing, since the name must be that of the
  // second one.
  if (!cooked || !StoryNames::Is(other, "eskimo2")) return;
  // Switches the fish's trigger off before the win, so that further contact is not meant to wake
  // him again.
  cooked->setEnabled(false);
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
  StorySound::Play(*this, wakeAudio);
  // The faces and this object are optional; without them the level is still won.
  if (zz) zz->setActive(false);
  Win();
}

void register_betty16(engine::TypeRegistry& r) {
  r.type<Betty16>("Betty16")
      .base<LevelBase>()
      .field("wakeAudio", &Betty16::wakeAudio)
      .field("rotateAudio", &Betty16::rotateAudio)
      .field("fish1", &Betty16::fish1)
      .field("fish2", &Betty16::fish2)
      .field("fish3", &Betty16::fish3)
      .field("eskimo1", &Betty16::eskimo1)
      .field("eskimo2", &Betty16::eskimo2)
      .field("face1", &Betty16::face1)
      .field("face2", &Betty16::face2)
      .field("zz", &Betty16::zz);
}
