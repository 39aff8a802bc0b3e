#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/camera.h"
#include "engine/ui/event_trigger.h"

// Lets the player drag a picture (a UI item, or an object moved by a 2D
// rigid body) with one finger. Levels listen to its two events, read and
// write `dragging`, `startPos` and `autoResetPosOnRelease`, switch it on and
// off, and call its press and release handlers themselves.
//
// Without canvasScreenSpace the moved transform's world coordinates are
// screen pixels (an overlay canvas); with it they go through the main
// camera both ways. Dragging always leaves the moved transform at z = 0.
//
// Switched off directly (not through Disable) a drag is kept: `dragging`
// keeps its value and no event is raised; switched on while the pressing
// finger is still down, the item follows it again at once. If that finger
// was lifted meanwhile, the drag ends silently (`dragging` cleared, no
// event, no reset move).
//
// An item without a constraint rectangle of its own is held, whole, between
// the top and bottom of its canvas's "PlayArea" (the level frame's room
// between the bars): let go under a bar it could not be taken again. It is
// free sideways; canvases without one (menus, camera canvases) hold nothing.
class DraggableItem : public engine::EventTrigger {
 public:
  enum class DragType { Horizontal = 0, Vertical = 1, Both = 2 };
  enum class Space { World = 0, Local = 1 };

  engine::Event<> DragStartedEvent;  // every press
  engine::Event<> DragEndedEvent;    // every release, and Disable
  DragType dragType = DragType::Both;
  bool constrainPosition = false;
  engine::Handle<engine::GameObject> constaintsRect;  // its live position is the clamp centre
  engine::Rect constrantsRect2;                       // width and height set at start
  bool dragging = false;
  bool useRb2d = false;
  bool canvasScreenSpace = false;
  bool supportMultiTouch = false;
  bool autoResetPosOnRelease = false;
  Space autoResetSpace = Space::World;
  float autoResetDur = 1;
  std::shared_ptr<engine::AudioClip> autoResetSound;
  bool moveFrontOnDrag = false;
  engine::Handle<engine::Rigidbody2D> rb;
  engine::Vec2 startPos{};
  engine::Vec2 offset{};
  engine::Handle<engine::Camera> _mainCam;
  int pointerId = -1;
  engine::Handle<engine::GameObject> canvas;
  engine::tween::TweenRef t;
  engine::Handle<engine::GameObject> customTarget;  // moved instead of the item when set

  // Press: takes the pointer id from the data (kept when there is none),
  // keeps the offset to the finger, starts the drag, raises
  // DragStartedEvent, stops the reset move where it is, stills the rigid
  // body and brings the item to the front if so set.
  virtual void HandlePointerDown(engine::PointerEventData* eventData);
  // Release: the data is not used and may be absent (a forced drop). Ends
  // the drag, raises DragEndedEvent and, while switched on, sends the item
  // back if autoResetPosOnRelease.
  virtual void HandlePointerUp(engine::PointerEventData* eventData);
  void OnPointerDown(engine::PointerEventData* eventData) override { HandlePointerDown(eventData); }
  void OnPointerUp(engine::PointerEventData* eventData) override { HandlePointerUp(eventData); }

  void Enable();
  // Switches off, then releases: DragEndedEvent comes every time, and no
  // reset move starts.
  void Disable();
  // Tweens the item's own transform back to startPos (world or local by
  // autoResetSpace) in autoResetDur seconds, playing autoResetSound.
  void ResetPosition();

  // The finger the item follows, in screen pixels: the mouse (the first
  // touch), or with supportMultiTouch the touch of the pressing pointer
  // while it is on the screen (the mouse otherwise).
  engine::Vec2 fingerPos() const;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Transform& movedTransform() const;
  engine::Vec2 pos();
  void setPos(engine::Vec2 p);
  engine::Camera* mainCam();
  engine::Vec2 dragTarget();
  engine::Vec2 keptInPlayArea(engine::Vec2 target);
  bool pressingFingerDown() const;

  bool fingerDownWhenSwitchedOff_ = false;
  engine::Handle<engine::GameObject> playArea_;
};
