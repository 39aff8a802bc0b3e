/*
 * Watches Smith's position each frame and, once he is far enough left, pops the blood into view;
 * dropping it on its trigger sends the shark to the helicopter's leg. The blood's active flag
 * doubles as the state: it has to start inactive, and after it is shown Update has nothing more to
 * do. The win comes only when the shark's flight ends.
 */
#include "levels/stories/smith_joe/smith_joe11.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/smith_joe/shared/smith_joe_homing.h"

void SmithJoe11::Start() {
  engine::GameObject* b = SceneRefs::Need(blood, *this, "blood");
  if (!b) return;
  if (auto* e = b->getComponent<TriggerEmitter>())
    e->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { BloodIn(other); }, this);
  else
    engine::logError("{}: the blood has no trigger emitter", name());
}

void SmithJoe11::Update() {
  engine::GameObject* b = blood.get();
  engine::GameObject* s = smith.get();
  // The comparison is strict: with minX at -266, an x of -266 does nothing and -267 brings the
  // blood out.
  if (!b || !s || b->activeSelf() || !(s->transform().anchoredPosition().x < minX)) return;
  StorySound::Play(*this, bloodAudio);
  b->setActive(true);
  // from() makes 0 the starting scale and the scene's own scale the end, so the blood grows to its
  // authored size.
  engine::tween::scale(b->transform(), 0, 0.75f).from().setEase(engine::tween::Ease::OutBack);
}

void SmithJoe11::BloodIn(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "bloodTrig")) return;
  engine::GameObject* b = blood.get();
  engine::GameObject* s = SceneRefs::Need(shark, *this, "shark");
  engine::GameObject* leg = SceneRefs::Need(copterLeg, *this, "copterLeg");
  AudioManager::PlaySnap();
  // With its collider off the target can't fire again, so the shark leaps once.
  other.setEnabled(false);
  if (auto* drag = b ? b->getComponent<DraggableItem>() : nullptr) drag->setEnabled(false);
  // Tweens under this id are stopped first, so none of them pulls the shark while Fly moves it.
  engine::tween::TweenSystem::of(context()).kill("shark");
  if (engine::GameObject* w = sharkWater.get()) w->setActive(false);
  if (!s || !leg) return;
  s->transform().setEulerAngles({0, 0, 40});
  StorySound::Play(*this, jumpAudio);
  engine::Handle<engine::GameObject> sh = s, to = leg;
  SmithJoeHoming::Fly(*s, *leg, 1, [this, sh, to] {
    AudioManager::PlaySnap();
    if (sh && to) sh->transform().setParent(&to->transform(), true);
    Win();
  });
}

void register_smith_joe11(engine::TypeRegistry& r) {
  r.type<SmithJoe11>("SmithJoe11")
      .base<LevelBase>()
      .field("jumpAudio", &SmithJoe11::jumpAudio)
      .field("bloodAudio", &SmithJoe11::bloodAudio)
      .field("smith", &SmithJoe11::smith)
      .field("minX", &SmithJoe11::minX)
      .field("blood", &SmithJoe11::blood)
      .field("copterLeg", &SmithJoe11::copterLeg)
      .field("shark", &SmithJoe11::shark)
      .field("sharkWater", &SmithJoe11::sharkWater);
}
