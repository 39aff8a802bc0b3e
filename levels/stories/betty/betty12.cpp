/*
 * Decides the ride's outcome from whether the belt is fastened when the brake is pressed. Start
 * sets the car bumping and subscribes to the belt end, its dragging and the brake. Dragging the
 * end switches its collider through Belt, and touching the buckle swaps in the fastened belt.
 * Pulled then stops the car, throws passengers out through FlyOut, and after a pause either
 * restarts with Res or wins.
 */
#include "levels/stories/betty/betty12.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::RotateMode;

void Betty12::Start() {
  // The car itself is the tween's id, which is how Pulled finds this endless bump and ends it.
  if (engine::GameObject* c = SceneRefs::Need(car, *this, "car"))
    engine::tween::anchorPosY(c->transform(), carY, carDur).setRelative().setLoops(-1, LoopType::Yoyo).setId(c);
  if (TriggerEmitter* end = SceneRefs::Need(beltPiece, *this, "beltPiece")) {
    end->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (!StoryNames::Is(c, "beltTrig")) return;
          StorySound::Play(*this, kemerAudio);
          // The handles are checked again here because the listener runs long after Start.
          if (TriggerEmitter* e = beltPiece.get(); e && belt) ExtensionMethods::ReplaceWith(e->gameObject(), *belt);
        },
        this);
    // The end reacts only while it is held.
    if (auto* drag = end->getComponent<DraggableItem>()) {
      drag->DragStartedEvent.addListener([this] { Belt(true); }, this);
      drag->DragEndedEvent.addListener([this] { Belt(false); }, this);
    }
  }
  if (ButtonExtended* brake = SceneRefs::Need(fren, *this, "fren")) brake->onPress().addListener([this] { Pulled(); }, this);
}

// Switches the collider of the loose end, without which it cannot meet the buckle's trigger.
// Dragging calls it with true at the start and false at the end.
void Betty12::Belt(bool on) {
  if (TriggerEmitter* end = beltPiece.get())
    if (auto* collider = end->getComponent<engine::Collider2D>()) collider->setEnabled(on);
}

void Betty12::Pulled() {
  ButtonExtended* brake = fren.get();
  if (!brake) return;
  // The pulled brake takes the place of the one that carries the button.
  if (fren2) ExtensionMethods::ReplaceWith(brake->gameObject(), *fren2);
  StorySound::Play(*this, handBreakAudio);
  if (engine::GameObject* c = car.get()) {
    // The bump has to go before the jolt, or the car would keep bouncing after it has braked.
    engine::tween::TweenSystem::of(context()).kill(c);
    // Two yoyo loops tilt the car by 5 degrees and bring it back, half a second each way.
    engine::tween::rotate(c->transform(), {0, 0, 5}, 0.5f, RotateMode::WorldAxisAdd)
        .setEase(Ease::OutQuint)
        .setLoops(2, LoopType::Yoyo);
  }
  const bool belted = belt && belt->activeSelf();  // decided now, whatever comes after
  if (!belted) {
    StorySound::Play(*this, failAudio);
    if (engine::GameObject* her = betty.get()) FlyOut(*her);
  }
  // The others fly out whether or not Betty is belted.
  for (const auto& h : guys)
    if (engine::GameObject* guy = h.get()) FlyOut(*guy);
  // The outcome is captured by value, so a belt that changes during the two seconds of flight does
  // not alter it.
  ExtensionMethods::WaitAndDo(this, kAfterPull, [this, belted] {
    if (!belted) {
      Res(0);
      return;
    }
    if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
    Win();
  });
}

void Betty12::FlyOut(engine::GameObject& passenger) {
  engine::Transform& t = passenger.transform();
  // Moves the passenger from its old parent to the level while keeping its place on screen, so the
  // flight no longer depends on the car's motion.
  t.setParent(&transform(), true);
  engine::tween::rotate(t, {0, 0, 360}, rotateSpeed, RotateMode::WorldAxisAdd)
      .setEase(Ease::Linear)
      .setLoops(-1, LoopType::Restart);
  // Being speed based, the third argument is units per second, not a duration. From near the
  // origin the target is about 7071 units away, some 28 seconds at 250, so the loop does not
  // restart within the kAfterPull wait.
  engine::tween::anchorPos(t, {-5000, -5000}, flySpeed).setSpeedBased().setEase(Ease::Linear).setLoops(-1, LoopType::Restart);
}

void register_betty12(engine::TypeRegistry& r) {
  r.type<Betty12>("Betty12")
      .base<LevelBase>()
      .field("failAudio", &Betty12::failAudio)
      .field("handBreakAudio", &Betty12::handBreakAudio)
      .field("kemerAudio", &Betty12::kemerAudio)
      .field("beltPiece", &Betty12::beltPiece)
      .field("belt", &Betty12::belt)
      .field("betty", &Betty12::betty)
      .field("guys", &Betty12::guys)
      .field("fren", &Betty12::fren)
      .field("fren2", &Betty12::fren2)
      .field("car", &Betty12::car)
      .field("carY", &Betty12::carY)
      .field("carDur", &Betty12::carDur)
      .field("flySpeed", &Betty12::flySpeed)
      .field("rotateSpeed", &Betty12::rotateSpeed)
      .field("face1", &Betty12::face1)
      .field("face2", &Betty12::face2);
}
