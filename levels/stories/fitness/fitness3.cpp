/*
 * Pressing the bell starts a race between Cindy's walk to target1 and the stick being dropped on
 * the open door. Update first has to turn the stick from a rotating item into a draggable one,
 * which can happen before or after the bell. If she arrives first, over is set and the stick no
 * longer counts; if the stick is first, her walk is cancelled and a new one to target2 leads to
 * the win.
 */
#include "levels/stories/fitness/fitness3.h"

#include <string>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Opened gives her walk in this id and StickTouched kills by it, so both have to use the same
// string.
const std::string kCindyTween = "cindy";
}

void Fitness3::Start() {
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { Bell(); }, this);
  if (RotateableItem* s = SceneRefs::Need(baston, *this, "baston"))
    if (auto* touch = s->getComponent<TriggerEmitter>())
      touch->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { StickTouched(c); }, this);
}

void Fitness3::Update() {
  RotateableItem* s = baston.get();
  // Angles count downwards: -79 is still above the limit and waits, while -80 or lower clicks in.
  // isRotated makes this happen once.
  if (isRotated || !s || s->angle > kClickAngle) return;
  isRotated = true;
  // Rotation goes off as dragging comes on, so one pull on the stick cannot do both.
  s->setEnabled(false);
  if (auto* drag = s->getComponent<DraggableItem>()) drag->Enable();
  AudioManager::PlaySnap();
  // A fast turn can overshoot between two frames, so a stick found at -86 is set back to exactly
  // -80.
  s->transform().setLocalEulerAngles({0, 0, kClickAngle});
}

void Fitness3::Bell() {
  // The button is shut off at the first press; another would start a second walk and a second
  // chance to fail.
  if (ButtonExtended* b = btn.get()) b->interactable = false;
  StorySound::Play(*this, bellAudio);
  ExtensionMethods::WaitAndDo(this, kDoorAfter, [this] { Opened(); });
}

void Fitness3::Opened() {
  DoorSounds();
  if (door1 && door2) ExtensionMethods::ReplaceWith(*door1, *door2);
  engine::GameObject* c = SceneRefs::Need(cindy, *this, "cindy");
  engine::GameObject* in = SceneRefs::Need(target1, *this, "target1");
  if (!c || !in) return;
  // With setSpeedBased the last argument is a speed and not a duration: at 100, a way of 300 units
  // takes 3 seconds.
  engine::tween::anchorPos(c->transform(), in->transform().anchoredPosition(), cindySpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(kCindyTween)
      .setTarget(this)
      .onComplete([this] {
        // Set on arrival, before the pause, so a stick dropped while the door is about to shut
        // cannot win. The door shuts after 0.5 seconds, and Res is given another 0.5.
        over = true;
        ExtensionMethods::WaitAndDo(this, kShutAfter, [this] {
          if (engine::GameObject* her = cindy.get()) her->setActive(false);
          if (door1 && door2) ExtensionMethods::ReplaceWith(*door2, *door1);
          DoorSounds();
          Res(kFailAfter);
        });
      });
}

void Fitness3::StickTouched(engine::Collider2D& other) {
  // door2 is the open door, which Opened swaps in, so a stick laid on the shut one does nothing.
  if (over || !StoryNames::Is(other, "door2")) return;
  RotateableItem* s = baston.get();
  AudioManager::PlaySnap();
  if (s && bastonSnapped) ExtensionMethods::ReplaceWith(s->gameObject(), *bastonSnapped);
  // Her walk in is dropped for good: no arrival can fail the level later.
  engine::tween::TweenSystem::of(context()).kill(kCindyTween);
  // She turns back from wherever she has got to, at the same speed. Win hangs on her reaching
  // target2, with 0.5 seconds added.
  if (engine::GameObject* c = cindy.get())
    if (engine::GameObject* away = SceneRefs::Need(target2, *this, "target2"))
      engine::tween::anchorPos(c->transform(), away->transform().anchoredPosition(), cindySpeed)
          .setSpeedBased()
          .setEase(engine::tween::Ease::Linear)
          .setTarget(this)
          .onComplete([this] { Win(nullptr, kWinAfter); });
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
}

void Fitness3::DoorSounds() {
  StorySound::Play(*this, openAudio);
  StorySound::Play(*this, open2Audio);
}

void register_fitness3(engine::TypeRegistry& r) {
  r.type<Fitness3>("Fitness3")
      .base<LevelBase>()
      .field("open2Audio", &Fitness3::open2Audio)
      .field("openAudio", &Fitness3::openAudio)
      .field("bellAudio", &Fitness3::bellAudio)
      .field("cindySpeed", &Fitness3::cindySpeed)
      .field("btn", &Fitness3::btn)
      .field("baston", &Fitness3::baston)
      .field("bastonSnapped", &Fitness3::bastonSnapped)
      .field("cindy", &Fitness3::cindy)
      .field("target1", &Fitness3::target1)
      .field("target2", &Fitness3::target2)
      .field("face1", &Fitness3::face1)
      .field("face2", &Fitness3::face2)
      .field("isRotated", &Fitness3::isRotated)
      .field("door1", &Fitness3::door1)
      .field("door2", &Fitness3::door2);
}
