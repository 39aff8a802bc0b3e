/*
 * Reuses a single arrow for every shot: Joe's button sends it off, and Back returns it and frees
 * the button, after a miss through the tween's completion and after a hit through ArrowIn. The
 * button stays dead during a flight, so one arrow is in the air at a time. Hits add to count, and
 * the fifth one wins.
 */
#include "levels/stories/smith_joe/smith_joe14.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe14::Start() {
  TriggerEmitter* a = SceneRefs::Need(arrow, *this, "arrow");
  ButtonExtended* j = SceneRefs::Need(joe, *this, "joe");
  if (!a || !j) return;
  // The object and its resting place are taken from the arrow itself and overwrite what a scene
  // may have put in these fields.
  arrowRT = &a->gameObject();
  arrowPos = a->transform().anchoredPosition();
  a->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { ArrowIn(other); }, this);
  j->onPress().addListener([this] { Shoot(); }, this);
}

void SmithJoe14::Shoot() {
  engine::GameObject* a = arrowRT.get();
  if (ButtonExtended* j = joe.get()) j->interactable = false;
  StorySound::Play(*this, arrowAudio);
  if (!a) return;
  // 1619 is an absolute x and arrowSpeed a rate: at 200, a start at x = -381 gives 2000 units, or
  // 10 s.
  engine::tween::anchorPosX(a->transform(), 1619, arrowSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(a)
      .onComplete([this] { Back(); });
}

void SmithJoe14::Back() {
  if (engine::GameObject* a = arrowRT.get()) a->transform().setAnchoredPosition(arrowPos);
  if (ButtonExtended* j = joe.get()) j->interactable = true;
}

void SmithJoe14::ArrowIn(engine::Collider2D& other) {
  if (over || !StoryNames::Has(other, "arm")) return;
  StorySound::Play(*this, hitAudio);
  // Killed before Back, or the tween would go on writing the arrow's x and call Back again at its
  // end.
  if (engine::GameObject* a = arrowRT.get()) engine::tween::TweenSystem::of(context()).kill(a);
  Back();
  ++count;
  // A hit arm takes no further arrows, so five hits mean five different colliders.
  other.setEnabled(false);
  engine::GameObject& arm = other.gameObject();
  // The arm's picture is looked for on its first child; without one the hit still counts.
  if (arm.childCount() > 0)
    if (auto* im = arm.child(0)->getComponent<engine::Image>()) engine::tween::color(*im, {1, 1, 1, 0}, 0.5f);
  if (count != 5) return;
  StorySound::Play(*this, dieAudio);
  engine::GameObject* before = SceneRefs::Need(face1, *this, "face1");
  engine::GameObject* after = SceneRefs::Need(face2, *this, "face2");
  if (before && after) ExtensionMethods::ReplaceWith(*before, *after);
  over = true;
  Win();
}

void register_smith_joe14(engine::TypeRegistry& r) {
  r.type<SmithJoe14>("SmithJoe14")
      .base<LevelBase>()
      .field("dieAudio", &SmithJoe14::dieAudio)
      .field("hitAudio", &SmithJoe14::hitAudio)
      .field("arrowAudio", &SmithJoe14::arrowAudio)
      .field("arrow", &SmithJoe14::arrow)
      .field("arrowPos", &SmithJoe14::arrowPos)
      .field("joe", &SmithJoe14::joe)
      .field("count", &SmithJoe14::count)
      .field("face1", &SmithJoe14::face1)
      .field("face2", &SmithJoe14::face2)
      .field("arrowRT", &SmithJoe14::arrowRT)
      .field("arrowSpeed", &SmithJoe14::arrowSpeed);
}
