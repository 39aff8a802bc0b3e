#pragma once

#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

// A scroll view: dragging moves the content rectangle inside the viewport
// (the scroll view's own rectangle unless set). Clamped keeps the content
// covering the viewport; Elastic lets it stretch past the edge while held
// and springs back after; Unrestricted lets it go anywhere. With inertia
// the content glides on after the finger lifts.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  GameObject* content() const { return content_.get(); }
  void setContent(GameObject* g) { content_ = g; }
  GameObject* viewport() const { return viewport_.get(); }
  void setViewport(GameObject* g) { viewport_ = g; }
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void setVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void setMovementType(MovementType m) { movementType_ = m; }
  float elasticity() const { return elasticity_; }
  void setElasticity(float s) { elasticity_ = s > 0 ? s : 0.0001f; }
  bool inertia() const { return inertia_; }
  void setInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(float r) { decelerationRate_ = clamp01(r); }

  // The content's anchored position.
  Vec2 contentPosition() const;
  void setContentPosition(Vec2 p);
  Vec2 velocity() const { return velocity_; }
  void stopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }
  Event<Vec2>& onValueChanged() { return onValueChanged_; }

  void OnBeginDrag(PointerEventData* d) override;
  void OnDrag(PointerEventData* d) override;
  void OnEndDrag(PointerEventData* d) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  GameObject& viewRect() const;
  void updateBounds();
  Vec2 calculateOffset(Vec2 delta) const;
  void setPosition(Vec2 p);

  Handle<GameObject> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  bool dragging_ = false;
  Vec2 pointerStart_{}, contentStart_{}, velocity_{}, prevPosition_{};
  Bounds view_{}, contentBounds_{};
  Event<Vec2> onValueChanged_;
};

}  // namespace engine
