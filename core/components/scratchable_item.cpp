/*
 * Two contact routes, chosen once in Start by whether target is set, both end in setTouching,
 * which writes the flag that Update reads. Each frame Update smooths the pointer's movement and
 * adds frame time to timer while touch and speed both hold. Start comes first because it attaches
 * the listeners and seeds lastMousePos.
 */
#include "core/components/scratchable_item.h"

#include "core/components/button_extended.h"
#include "core/components/pointer_input.h"
#include "core/components/trigger_emitter.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/object/game_object.h"

// After Start this still takes effect: setTouching reads the member on each call, so later
// contacts write to the new holder.
ScratchableItem& ScratchableItem::Init(std::shared_ptr<PrimitiveRef<bool>> touching) {
  isTouching = std::move(touching);
  return *this;
}

void ScratchableItem::Start() {
  if (!AS) AS = getComponent<engine::AudioSource>();
  if (!isTouching) isTouching = std::make_shared<PrimitiveRef<bool>>(false);
  // The mode is the scene's choice at the start; a target destroyed later
  // does not turn the pointer into the rubbing object.
  if (target) {
    if (!triggerEmitter) triggerEmitter = getComponent<TriggerEmitter>();
    if (TriggerEmitter* e = triggerEmitter.get()) {
      e->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { TargetEntered(c.gameObject()); }, this);
      e->OnTriggerExit2d.addListener([this](engine::Collider2D& c) { TargetExited(c.gameObject()); }, this);
    } else {
      engine::logWarning("ScratchableItem '{}': no TriggerEmitter; the target's contacts go unheard", name());
    }
  } else {
    if (!btn) btn = getComponent<ButtonExtended>();
    if (ButtonExtended* b = btn.get()) {
      b->onEnter().addListener([this] { setTouching(true); }, this);
      b->onExit().addListener([this] { setTouching(false); }, this);
    } else {
      engine::logWarning("ScratchableItem '{}': no ButtonExtended; the pointer over it goes unheard", name());
    }
  }
  // From where the pointer is, so that the first step sees no jump from zero.
  lastMousePos = pointerOnCanvas();
}

void ScratchableItem::setTouching(bool on) {
  if (!isTouching) isTouching = std::make_shared<PrimitiveRef<bool>>(false);
  isTouching->value = on;
  // Without resetTimerOnDetouch separate rubs add up: with timerMax 2, 1.5 s now and 0.5 s later
  // complete it.
  if (!on && resetTimerOnDetouch) timer = 0;
}

void ScratchableItem::TargetEntered(const engine::GameObject& other) {
  if (target && target.get() == &other) setTouching(true);
}

void ScratchableItem::TargetExited(const engine::GameObject& other) {
  if (target && target.get() == &other) setTouching(false);
}

engine::Vec2 ScratchableItem::pointerOnCanvas() const {
  const engine::Transform* c = canvas ? &canvas->transform() : nullptr;
  return pointer_input::toCanvas(c, engine::Input::get().mousePosition());
}

void ScratchableItem::Update() {
  engine::Vec2 p = pointerOnCanvas();
  // A finger landing moves the mouse there at once; that jump is no rubbing.
  if (engine::Input::get().getMouseButtonDown(0)) lastMousePos = p;
  // Moves the average part of the way to this frame's distance, touching or not. At weight 0.2 a
  // steady 10 units per frame gives 2, then 3.6, so a threshold of 3 is passed in the second
  // frame.
  mousePosChange += ((p - lastMousePos).length() - mousePosChange) * mousePosChangeAmount;
  engine::AudioSource* as = AS.get();
  if (isTouching && isTouching->value && mousePosChange > mousePosThreshold) {
    timer += context().time().deltaTime;
    if (as && !as->isPlaying()) as->play();
  } else if (as && as->isPlaying()) {
    as->stop();
  }
  if (timer >= timerMax) {
    // Listeners still see the full timer here; a value they write to it is overwritten by the zero
    // below, and time beyond timerMax is not carried over.
    onComplete.invoke();
    timer = 0;
    // Fetched again because a listener may have destroyed or replaced the source that as points
    // to.
    if (engine::AudioSource* after = AS.get()) after->stop();
  }
  lastMousePos = p;
}
