/*
 * Turns presses on one button into a small state machine: the car's sprite tells whether the door
 * is open, and isLidOpen tells which way the lid goes next. Joe's trigger keeps isJoeOnLid up to
 * date alongside it. The two meet in Pressed, where an opening lid with Joe on it leads to Fling,
 * which moves him by tweens and ends the level.
 */
#include "levels/stories/joe/joe12.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Joe12::Start() {
  if (engine::GameObject* w = SceneRefs::Need(woman, *this, "woman")) {
    // Must be read before the jump starts, as this is the spot she is put back on when Joe lands.
    womanPos = w->transform().anchoredPosition();
    // She jumps for help.
    engine::tween::anchorPosY(w->transform(), 30, 0.4f)
        .setRelative()
        .setLoops(-1, engine::tween::LoopType::Yoyo)
        .setId(w);
  }
  // The wolf is decoration here: it breathes between its own scale and 1.05 without end, and a
  // level without one still works.
  if (engine::GameObject* w = wolf.get())
    engine::tween::scale(w->transform(), 1.05f, 1)
        .setEase(engine::tween::Ease::InOutSine)
        .setLoops(-1, engine::tween::LoopType::Yoyo);
  if (TriggerEmitter* j = SceneRefs::Need(joe, *this, "joe")) {
    j->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "baggagelid")) isJoeOnLid = true;
        },
        this);
    j->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "baggagelid")) isJoeOnLid = false;
        },
        this);
  }
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { Pressed(); }, this);
}

void Joe12::Pressed() {
  StorySound::Play(*this, doorAudio);
  engine::Image* c = SceneRefs::Need(car, *this, "car");
  // Press 1 swaps the sprite and stops, press 2 opens the lid, press 3 closes it, press 4 opens it
  // again. Without a car image the first press already moves the lid.
  if (c && c->sprite() != carOpen.name) {
    c->setSprite(carOpen.name);
    return;
  }
  engine::GameObject* l = SceneRefs::Need(lid, *this, "lid");
  if (!l) return;
  if (isLidOpen) {
    engine::tween::localRotate(l->transform(), {0, 0, 0}, kLidSeconds);
    // The flag changes as the tween starts, not when it ends, so a press within the 0.25 s turns
    // the lid back.
    isLidOpen = false;
    return;
  }
  engine::tween::localRotate(l->transform(), {0, 0, kLidOpenAngle}, kLidSeconds);
  isLidOpen = true;
  // Tested at the moment of opening only: Joe put on a lid that is already open stays there until
  // it is closed and opened again.
  if (isJoeOnLid && !flung_) Fling();
}

void Joe12::Fling() {
  TriggerEmitter* j = joe.get();
  // Both waypoints are needed. Entry 0 is the top of the arc and entry 1 the landing; further
  // entries are not read.
  engine::GameObject* top = joeTargetPos.size() > 1 ? joeTargetPos[0].get() : nullptr;
  engine::GameObject* landing = joeTargetPos.size() > 1 ? joeTargetPos[1].get() : nullptr;
  if (!j || !top || !landing) {
    SceneRefs::Need(joe, *this, "joe");
    return;
  }
  // Set after the checks, so an attempt that stops above does not use up the one flight.
  flung_ = true;
  StorySound::Play(*this, jumpAudio);
  if (auto* drag = j->gameObject().getComponent<DraggableItem>()) drag->Disable();
  engine::Transform& t = j->transform();
  engine::tween::path(t, {top->transform().position(), landing->transform().position()}, kFlightSeconds);
  engine::tween::scale(t, landing->transform().localScale(), kFlightSeconds);
  // Added to his present angle, -360 makes one full turn and leaves him as he stood. Path, scale
  // and turn all last kFlightSeconds, so the end of this one stands for the landing.
  engine::tween::localRotate(t, {0, 0, -360}, kFlightSeconds, engine::tween::RotateMode::LocalAxisAdd).onComplete([this] {
    if (engine::GameObject* w = woman.get()) {
      // Her endless jump is found by the id given in Start. It can be stopped in mid-air, hence
      // the reset of her position.
      engine::tween::TweenSystem::of(context()).kill(w);
      w->transform().setAnchoredPosition(womanPos);
    }
    if (engine::Image* face = SceneRefs::Need(joeFace, *this, "joeFace")) face->setSprite(joeHappy.name);
  });
  // Called at take-off, not on landing; the 2.5 passed is longer than the 1 s flight.
  GameManager::WinGame(transform(), kWinAfter);
}

void register_joe12(engine::TypeRegistry& r) {
  r.type<Joe12>("Joe12")
      .field("doorAudio", &Joe12::doorAudio)
      .field("jumpAudio", &Joe12::jumpAudio)
      .field("womanPos", &Joe12::womanPos)
      .field("woman", &Joe12::woman)
      .field("wolf", &Joe12::wolf)
      .field("jumpPower", &Joe12::jumpPower)
      .field("joe", &Joe12::joe)
      .field("joeTargetPos", &Joe12::joeTargetPos)
      .field("btn", &Joe12::btn)
      .field("car", &Joe12::car)
      .field("carOpen", &Joe12::carOpen)
      .field("lid", &Joe12::lid)
      .field("isLidOpen", &Joe12::isLidOpen)
      .field("isJoeOnLid", &Joe12::isJoeOnLid)
      .field("joeFace", &Joe12::joeFace)
      .field("joeHappy", &Joe12::joeHappy);
}
