#include "core/components/scratchable_item.h"

#include "core/components/pointer_input.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"

ScratchableItem& ScratchableItem::Init(std::shared_ptr<PrimitiveRef<bool>> touching) {
  isTouching = std::move(touching);
  return *this;
}

void ScratchableItem::Start() {
  if (!AS) AS = getComponent<engine::AudioSource>();
  if (!isTouching) isTouching = std::make_shared<PrimitiveRef<bool>>(false);
  // The mode is the scene's choice; a target destroyed later does not turn
  // the pointer into the rubbing object.
  triggerMode_ = static_cast<bool>(target);
  // From where the pointer is, so that the first step sees no jump from zero.
  lastMousePos = pointerOnCanvas();
}

void ScratchableItem::setTouching(bool on) {
  if (!isTouching) isTouching = std::make_shared<PrimitiveRef<bool>>(false);
  isTouching->value = on;
  if (!on && resetTimerOnDetouch) timer = 0;
}

void ScratchableItem::TargetEntered(const engine::GameObject& other) {
  if (target && target.get() == &other) setTouching(true);
}

void ScratchableItem::TargetExited(const engine::GameObject& other) {
  if (target && target.get() == &other) setTouching(false);
}

void ScratchableItem::OnTriggerEnter2D(engine::Collider2D& other) { TargetEntered(other.gameObject()); }

void ScratchableItem::OnTriggerExit2D(engine::Collider2D& other) { TargetExited(other.gameObject()); }

// In trigger mode the pointer over the item means nothing.
bool ScratchableItem::pointerMode() const { return started() ? !triggerMode_ : !target; }

void ScratchableItem::OnPointerEnter(engine::PointerEventData*) {
  if (pointerMode()) setTouching(true);
}

void ScratchableItem::OnPointerExit(engine::PointerEventData*) {
  if (pointerMode()) setTouching(false);
}

engine::Vec2 ScratchableItem::pointerOnCanvas() const {
  const engine::Transform* c = canvas ? &canvas->transform() : nullptr;
  return pointer_input::toCanvas(c, engine::Input::get().mousePosition());
}

void ScratchableItem::Update() {
  engine::Vec2 p = pointerOnCanvas();
  // A finger landing moves the mouse there at once; that jump is no rubbing.
  if (engine::Input::get().getMouseButtonDown(0)) lastMousePos = p;
  mousePosChange += ((p - lastMousePos).length() - mousePosChange) * mousePosChangeAmount;
  engine::AudioSource* as = AS.get();
  if (isTouching && isTouching->value && mousePosChange > mousePosThreshold) {
    timer += context().time().deltaTime;
    if (as && !as->isPlaying()) as->play();
  } else if (as && as->isPlaying()) {
    as->stop();
  }
  if (timer >= timerMax) {
    onComplete.invoke();
    timer = 0;
    if (engine::AudioSource* after = AS.get()) after->stop();
  }
  lastMousePos = p;
}
