#pragma once

#include <memory>

#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
}

// Recognises rubbing: time spent touching the item while the pointer keeps
// moving fast enough. The sound plays while that time runs, and onComplete
// comes each time it reaches timerMax.
//
// Touching means, with a target, that a collider of the target overlaps the
// item's trigger (the contacts of the item's TriggerEmitter, so switching the
// emitter off silences them), and without one, that the pointer is over the
// item (enter and exit of the item's ButtonExtended, so its interactable
// flag applies). Contacts arrive while this component is switched off too:
// they only set the flag and the timer.
class ScratchableItem : public engine::Component {
 public:
  // A flag shared between a level and the component.
  template <class T>
  class PrimitiveRef {
   public:
    explicit PrimitiveRef(T v = T{}) : value(v) {}
    T value;
  };

  engine::Event<> onComplete;
  engine::Handle<engine::GameObject> canvas;  // rectangle for pointer positions
  std::shared_ptr<PrimitiveRef<bool>> isTouching;
  engine::Handle<engine::GameObject> target;  // empty: the pointer rubs
  float timerMax = 2;
  float timer = 0;
  bool resetTimerOnDetouch = false;
  engine::Handle<TriggerEmitter> triggerEmitter;  // the item's own, trigger mode
  engine::Handle<ButtonExtended> btn;             // the item's own, pointer mode
  engine::Handle<engine::AudioSource> AS;  // the item's own, may be absent
  engine::Vec2 lastMousePos{};
  float mousePosChange = 0;         // smoothed pointer speed, canvas units per frame
  float mousePosChangeAmount = 0.2f;  // weight of the newest movement
  float mousePosThreshold = 3;

  // Hands in a shared touching holder (kept at start instead of a new one).
  ScratchableItem& Init(std::shared_ptr<PrimitiveRef<bool>> touching);

  // Contacts of the item's trigger; only the target counts. The emitter's
  // events call them; a contact source of another kind may call them
  // directly.
  void TargetEntered(const engine::GameObject& other);
  void TargetExited(const engine::GameObject& other);

  void Start() override;
  void Update() override;

 private:
  void setTouching(bool on);
  engine::Vec2 pointerOnCanvas() const;
};
