#pragma once

#include <memory>

#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class AudioSource;
}

// Recognises rubbing: time spent touching the item while the pointer keeps
// moving fast enough. The sound plays while that time runs, and onComplete
// comes each time it reaches timerMax.
//
// Touching means, with a target, that a collider of the target overlaps the
// item's trigger, and without one, that the pointer is over the item (the
// pointer event system's enter and exit on the item's own object). Contacts
// arrive while the component is switched off too: they only set the flag
// and the timer.
class ScratchableItem : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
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
  engine::Handle<engine::AudioSource> AS;  // the item's own, may be absent
  engine::Vec2 lastMousePos{};
  float mousePosChange = 0;         // smoothed pointer speed, canvas units per frame
  float mousePosChangeAmount = 0.2f;  // weight of the newest movement
  float mousePosThreshold = 3;

  // Hands in a shared touching holder (kept at start instead of a new one).
  ScratchableItem& Init(std::shared_ptr<PrimitiveRef<bool>> touching);

  // Contacts of the item's trigger; only the target counts. Physics calls
  // them through the trigger notifications; a contact source of another
  // kind may call them directly.
  void TargetEntered(const engine::GameObject& other);
  void TargetExited(const engine::GameObject& other);
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void OnPointerEnter(engine::PointerEventData* eventData) override;
  void OnPointerExit(engine::PointerEventData* eventData) override;

  void Start() override;
  void Update() override;

 private:
  bool pointerMode() const;
  void setTouching(bool on);
  engine::Vec2 pointerOnCanvas() const;
  bool triggerMode_ = false;
};
