/*
 * Runs a two-stage puzzle from Update: Turn rotates the hat with the pointer until it locks upside
 * down, then Shake measures how long the hat is dragged about and calls Drop. Press, release and
 * drag events only set flags and starting values; the work is done once per frame. The stages are
 * linked by the DraggableItem, which Turn enables when the hat locks. Once over is set, Update
 * does nothing more.
 */
#include "levels/stories/tom/tom6.h"

#include <limits>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_sound.h"

engine::Vec2 Tom6::ScreenToCanvasPoint(engine::Vec2 screen) const {
  const engine::GameObject* c = canvas.get();
  if (!c) return screen;
  return ExtensionMethods::ScreenToCanvasPoint(c->transform(), screen);
}

engine::Vec2 Tom6::mousePosCanvas() const { return ScreenToCanvasPoint(engine::Input::get().mousePosition()); }

// Without a DraggableItem the hat can still be turned, but no drag events arrive, so Shake never
// runs its course.
void Tom6::Start() {
  ButtonExtended* b = SceneRefs::Need(hat, *this, "hat");
  if (!b) return;
  hatDrag = b->gameObject().getComponent<DraggableItem>();
  b->onPress().addListener(
      [this] {
        hatPressing = true;
        if (ButtonExtended* h = hat.get()) dragStartVec = mousePosCanvas() - h->transform().anchoredPosition();
      },
      this);
  b->onRelease().addListener([this] { hatPressing = false; }, this);
  DraggableItem* d = hatDrag.get();
  if (!d) return;
  d->DragStartedEvent.addListener(
      [this] {
        isDragging = true;
        if (ButtonExtended* h = hat.get()) hatLastPos = h->transform().anchoredPosition();
      },
      this);
  d->DragEndedEvent.addListener(
      [this] {
        isDragging = false;
        shakeDur = 0;
        speed = 0;
      },
      this);
}

void Tom6::Update() {
  ButtonExtended* b = hat.get();
  if (over || !b) return;
  engine::Transform& hatRT = b->transform();
  Turn(hatRT);
  Shake(hatRT);
  // Stored after Shake, so next frame's difference is exactly one frame of movement.
  hatLastPos = hatRT.anchoredPosition();
}

// Adds the angle the pointer has swept around the hat since the last frame. With dragStartVec at
// (1, 0) and the pointer now at (0, 1), the sweep is 90 degrees, so a hat at 30 goes to 120.
void Tom6::Turn(engine::Transform& hatRT) {
  if (!hatPressing) return;
  const engine::Vec2 v = mousePosCanvas() - hatRT.anchoredPosition();
  const float z = engine::Vec2::signedAngle(dragStartVec, v) + hatRT.localEulerAngles().z;
  hatRT.setLocalRotation(engine::Quat::euler({0, 0, z}));
  // Each frame measures from the previous one; keeping the first vector would add the whole sweep
  // again every frame.
  dragStartVec = v;
  const float now = hatRT.localEulerAngles().z;  // 0 to 360
  if (now < kLockMin || now > kLockMax) return;
  if (ButtonExtended* b = hat.get()) b->setEnabled(false);
  // Ends the turning here, without relying on a release event from the button just disabled.
  hatPressing = false;
  hatRT.setLocalRotation(engine::Quat::euler({0, 0, 180}));
  if (DraggableItem* d = hatDrag.get()) d->Enable();
}

void Tom6::Shake(engine::Transform& hatRT) {
  if (!isDragging) return;
  // Smooths the movement: from speed 0, a 10 unit step with speedInc 0.1 gives 1. Until the hat
  // first moves in a drag, speed stays 0 and no time is counted.
  speed = engine::lerp(speed, (hatRT.anchoredPosition() - hatLastPos).length(), engine::clamp01(speedInc));
  if (speed > std::numeric_limits<float>::denorm_min()) shakeDur += context().time().deltaTime;
  if (shakeDur >= shakeDurMax) Drop();
}

// Setting over first keeps this to one run. The win hangs on the end of the cheese's move, so both
// cheese and cheeseFallPos must be set.
void Tom6::Drop() {
  over = true;
  if (DraggableItem* d = hatDrag.get()) d->Disable();
  StorySound::Play(*this, cheeseFallAudio);
  engine::GameObject* c = cheese.get();
  engine::GameObject* to = cheeseFallPos.get();
  if (!c || !to) return;
  engine::tween::move(c->transform(), to->transform().position(), kFallSeconds).onComplete([this] {
    if (engine::GameObject* g = cheese.get()) g->setActive(false);
    if (mouseSad.get() && mouseHappy.get()) ExtensionMethods::ReplaceWith(*mouseSad.get(), *mouseHappy.get());
    AudioManager::PlaySnap();
    GameManager::WinGame(transform(), kWinAfter);
  });
}

void register_tom6(engine::TypeRegistry& r) {
  r.type<Tom6>("Tom6")
      .field("cheeseFallAudio", &Tom6::cheeseFallAudio)
      .field("canvas", &Tom6::canvas)
      .field("shakeDurMax", &Tom6::shakeDurMax)
      .field("speed", &Tom6::speed)
      .field("speedInc", &Tom6::speedInc)
      .field("shakeDur", &Tom6::shakeDur)
      .field("hat", &Tom6::hat)
      .field("cheese", &Tom6::cheese)
      .field("cheeseFallPos", &Tom6::cheeseFallPos)
      .field("mouseSad", &Tom6::mouseSad)
      .field("mouseHappy", &Tom6::mouseHappy);
}
