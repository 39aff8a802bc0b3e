#pragma once

#include "engine/math/math.h"
#include "engine/object/game_object.h"
#include "engine/object/object.h"

namespace engine {

class Camera;

// What the pointer event system knows about one pointer (a finger) while
// it is down. Positions are screen pixels.
struct PointerEventData {
  int pointerId = -1;  // the touch's finger id
  Vec2 position{};
  Vec2 delta{};  // since the previous frame
  Vec2 pressPosition{};
  Handle<GameObject> pointerCurrentRaycast;  // the graphic under the pointer now
  Handle<GameObject> pointerPressRaycast;    // the graphic under the pointer at the press
  Handle<GameObject> pointerEnter;           // the innermost object the pointer is over
  Handle<GameObject> pointerPress;           // the object that received the press
  Handle<GameObject> rawPointerPress;        // the graphic pressed, handler or not
  Handle<GameObject> pointerDrag;            // the object that receives the drag
  Handle<Camera> pressEventCamera;           // camera of the pressed graphic's canvas; empty for overlay
  Handle<Camera> enterEventCamera;
  bool eligibleForClick = false;
  bool dragging = false;
  int clickCount = 0;
  double clickTime = 0;
  // Objects the pointer is over, innermost first.
  std::vector<Handle<GameObject>> hovered;
};

// Handler interfaces: a component implementing one receives that event.
// The event system passes its pointer data; game code may call a handler
// directly with nullptr.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData* eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData* eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData* eventData) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData* eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData* eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData* eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData* eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData* eventData) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData* eventData) = 0;
};

}  // namespace engine
