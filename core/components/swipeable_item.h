#pragma once

#include <vector>

#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/ui/event_trigger.h"

// Recognises swipes that start on the item: each option is a direction
// window with a least length, tested every frame while the item is pressed.
class SwipeableItem : public engine::EventTrigger {
 public:
  struct SwipeOption {
    float angleMin = 0;   // degrees, exclusive
    float angleMax = 180; // degrees, exclusive
    float dragSize = 0.07f;  // canvas units
    engine::Event<> onSwiped;
    bool isEventSent = false;  // fired in this press
  };

  // Raised at most once per press, right after the first option that fires.
  engine::Event<> onSwiped;
  std::vector<SwipeOption> swipeOptions;
  engine::Vec2 startPos{};
  bool isPressing = false;
  // Levels read it and may clear it by hand.
  bool isEventSent = false;
  engine::Vec2 holdVec{};  // finger - startPos, canvas units
  float angle = 0;         // direction of holdVec, (-180, 180]
  engine::Handle<engine::GameObject> canvas;  // the "Canvas" rectangle, found at start
  int pointerId = -1;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnPointerDown(engine::PointerEventData* eventData) override;
  void OnPointerUp(engine::PointerEventData* eventData) override;

  // The angle of v from +x, counter-clockwise, in (-180, 180]; 0 for a zero vector.
  static float directionOf(engine::Vec2 v);

 private:
  engine::Vec2 fingerOnCanvas() const;
  void clearFlags();
};
