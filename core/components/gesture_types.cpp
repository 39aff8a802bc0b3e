/*
 * Describes the gesture and visual helper components to the type registry, so that their members
 * can be reached by name. Each chained call pairs a string with a member pointer. The string is
 * the outside name and the pointer is checked by the compiler, so renaming a C++ member needs only
 * the pointer changed, while changing a string changes the name that data or callers must use. A
 * new member stays unknown to the registry until it gets a line here.
 */
#include "core/components/gesture_types.h"

#include "core/components/button_extended.h"
#include "core/components/canvas_depth_sorter.h"
#include "core/components/depth.h"
#include "core/components/destroy_self.h"
#include "core/components/follow_rect_transform.h"
#include "core/components/level_data.h"
#include "core/components/line.h"
#include "core/components/pinchable_item.h"
#include "core/components/random_shake.h"
#include "core/components/raw_image_animator.h"
#include "core/components/rotateable_item.h"
#include "core/components/scratchable_item.h"
#include "core/components/shake_detector.h"
#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/raw_image.h"

void registerGestureTypes(engine::TypeRegistry& r) {
  using Option = SwipeableItem::SwipeOption;
  // The option record is registered ahead of SwipeableItem, which has a swipeOptions field.
  r.structure<Option>("SwipeOption")
      .field("angleMin", &Option::angleMin)
      .field("angleMax", &Option::angleMax)
      .field("dragSize", &Option::dragSize)
      .field("onSwiped", &Option::onSwiped)
      .field("isEventSent", &Option::isEventSent);
  // isEventSent here belongs to the component and is separate from the field of the same name in
  // each SwipeOption.
  r.type<SwipeableItem>("SwipeableItem")
      .base<engine::EventTrigger>()
      .field("onSwiped", &SwipeableItem::onSwiped)
      .field("swipeOptions", &SwipeableItem::swipeOptions)
      .field("startPos", &SwipeableItem::startPos)
      .field("isPressing", &SwipeableItem::isPressing)
      .field("isEventSent", &SwipeableItem::isEventSent)
      .field("holdVec", &SwipeableItem::holdVec)
      .field("angle", &SwipeableItem::angle)
      .field("canvas", &SwipeableItem::canvas)
      .field("pointerId", &SwipeableItem::pointerId);

  // btn is found on the object at start (a reference by object could not
  // say which of its components is the button).
  r.type<RotateableItem>("RotateableItem")
      .field("clampAngle", &RotateableItem::clampAngle)
      .field("isScreenSpace", &RotateableItem::isScreenSpace)
      .field("angleMin", &RotateableItem::angleMin)
      .field("angleMax", &RotateableItem::angleMax)
      .field("angle", &RotateableItem::angle)
      .field("canvas", &RotateableItem::canvas)
      .field("rt", &RotateableItem::rt)
      .field("dragStartVec", &RotateableItem::dragStartVec)
      .method("Init", &RotateableItem::Init);

  // scaleMin and scaleMax are settings. initialFingersDistance and initialScale are working
  // values: Scale stores them again whenever a finger comes down or lifts with two left on the
  // screen, so a loaded value lasts only until then.
  r.type<PinchableItem>("PinchableItem")
      .base<engine::EventTrigger>()
      .field("isPressing", &PinchableItem::isPressing)
      .field("initialFingersDistance", &PinchableItem::initialFingersDistance)
      .field("initialScale", &PinchableItem::initialScale)
      .field("scaleMin", &PinchableItem::scaleMin)
      .field("scaleMax", &PinchableItem::scaleMax);

  // Settings such as shakeDetectionThreshold and the filter's lowPassValue are exposed alike; the
  // registry is not told which of them are settings.
  r.type<ShakeDetector>("ShakeDetector")
      .field("onShake", &ShakeDetector::onShake)
      .field("accelerometerUpdateInterval", &ShakeDetector::accelerometerUpdateInterval)
      .field("lowPassKernelWidthInSeconds", &ShakeDetector::lowPassKernelWidthInSeconds)
      .field("shakeDetectionThreshold", &ShakeDetector::shakeDetectionThreshold)
      .field("lowPassFilterFactor", &ShakeDetector::lowPassFilterFactor)
      .field("lowPassValue", &ShakeDetector::lowPassValue);

  // isTouching is a holder shared at run time (Init), not scene data.
  r.type<ScratchableItem>("ScratchableItem")
      .field("onComplete", &ScratchableItem::onComplete)
      .field("canvas", &ScratchableItem::canvas)
      .field("target", &ScratchableItem::target)
      .field("timerMax", &ScratchableItem::timerMax)
      .field("timer", &ScratchableItem::timer)
      .field("resetTimerOnDetouch", &ScratchableItem::resetTimerOnDetouch)
      .field("triggerEmitter", &ScratchableItem::triggerEmitter)
      .field("btn", &ScratchableItem::btn)
      .field("AS", &ScratchableItem::AS)
      .field("lastMousePos", &ScratchableItem::lastMousePos)
      .field("mousePosChange", &ScratchableItem::mousePosChange)
      .field("mousePosChangeAmount", &ScratchableItem::mousePosChangeAmount)
      .field("mousePosThreshold", &ScratchableItem::mousePosThreshold);

  // Init is not registered because it needs a canvas object, so a line set up from data must fill
  // the canvas field instead; LateUpdate uses the line's own object when rt is empty. startPos and
  // endPos hold a loaded value only while the matching target is empty, since LateUpdate copies a
  // target's position over them.
  r.type<Line>("Line")
      .field("startTarget", &Line::startTarget)
      .field("endTarget", &Line::endTarget)
      .field("startPos", &Line::startPos)
      .field("endPos", &Line::endPos)
      .field("canvas", &Line::canvas)
      .field("rt", &Line::rt)
      .method("SetEndPosToMouse", &Line::SetEndPosToMouse);

  // Depth and DestroySelf have one registered member each, a field here and a method there.
  r.type<Depth>("Depth").field("offset", &Depth::offset);
  // Both members are plain fields, with no method to call by name.
  r.type<CanvasDepthSorter>("CanvasDepthSorter")
      .field("items", &CanvasDepthSorter::items)
      .field("reverse", &CanvasDepthSorter::reverse);
  // OnEnable measures offset again when both handles are set, so a loaded offset is then replaced.
  r.type<FollowRectTransform>("FollowRectTransform")
      .field("target", &FollowRectTransform::target)
      .field("followTarget", &FollowRectTransform::followTarget)
      .field("offset", &FollowRectTransform::offset);
  // im may be left out of the data, because Start then looks for a raw image on the same object.
  r.type<RawImageAnimator>("RawImageAnimator")
      .field("speed", &RawImageAnimator::speed)
      .field("im", &RawImageAnimator::im);
  // Start sets rt to the component's own object, so a loaded rt does not last. The id matters
  // more: it is the handle by which other code can stop the shaking. Shake is registered so that
  // it can be started again by name after such a stop.
  r.type<RandomShake>("RandomShake")
      .field("duration", &RandomShake::duration)
      .field("id", &RandomShake::id)
      .field("strength", &RandomShake::strength)
      .field("vibrato", &RandomShake::vibrato)
      .field("randomness", &RandomShake::randomness)
      .field("rt", &RandomShake::rt)
      .method("Shake", &RandomShake::Shake);
  // With no fields registered, this type carries nothing but its Destroy action.
  r.type<DestroySelf>("DestroySelf").method("Destroy", &DestroySelf::Destroy);

  // LevelData holds a SceneReference by value, so the inner record is described before the outer
  // one.
  r.structure<LevelData::SceneReference>("SceneReference").field("scenePath", &LevelData::SceneReference::scenePath);
  r.structure<LevelData>("LevelData")
      .field("codeName", &LevelData::codeName)
      .field("scene", &LevelData::scene);
}
