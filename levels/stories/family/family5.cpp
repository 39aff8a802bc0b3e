/*
 * Measures how steadily a handle is being turned and wins after enough unbroken turning. Trigger
 * events on block switch the jammed state, which picks the sound of a press, moves the handle's
 * lower limit and holds back the counting in Update. LateUpdate keeps block on top of block2, so
 * moving block2 is what raises those events.
 */
#include "levels/stories/family/family5.h"

#include <cmath>

#include "core/components/button_extended.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_names.h"

void Family5::Start() {
  // Without a ButtonExtended the handle is silent, but Update still counts its turning.
  if (RotateableItem* handle = SceneRefs::Need(item, *this, "item"))
    if (auto* button = handle->gameObject().getComponent<ButtonExtended>()) {
      button->onPress().addListener(
          [this] {
            // The clunk or the tune, by how things stand at the press.
            engine::AudioSource* s = (isBlocked ? audioShort : audioLong).get();
            if (s) s->play();
          },
          this);
      button->onRelease().addListener(
          [this] {
            // Both sources are stopped because the jam may have changed between press and release,
            // so isBlocked no longer tells which one was started.
            for (auto* h : {&audioShort, &audioLong})
              if (engine::AudioSource* s = h->get()) s->stop();
          },
          this);
    }
  if (TriggerEmitter* b = SceneRefs::Need(block, *this, "block")) {
    b->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "blockTrig")) SetBlocked(false);
        },
        this);
    b->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "blockTrig")) SetBlocked(true);
        },
        this);
  }
}

// The flag and the handle's limit must change together, so go through here instead of writing
// isBlocked alone.
void Family5::SetBlocked(bool blocked) {
  isBlocked = blocked;
  if (RotateableItem* handle = item.get()) handle->angleMin = blocked ? 0 : -8;
}

void Family5::Update() {
  RotateableItem* handle = item.get();
  if (over || isBlocked || !handle) return;
  // Moves a tenth of the way to this frame's turn. At a steady 1 degree a frame speed goes 0.1,
  // 0.19, 0.271, so turning registers within a few frames. After a stop from 1 it shrinks by a
  // tenth a frame and takes about 22 frames to fall below kTurning, which lets a brief hitch pass
  // without clearing timer.
  speed += (std::fabs(handle->angle - lastAngle) - speed) * speedChange;
  if (speed > kTurning) {
    timer += context().time().deltaTime;
    if (timer >= timerMax) {
      over = true;
      GameManager::WinGame(transform(), kWinAfter);
    }
  } else {
    timer = 0;
  }
  lastAngle = handle->angle;
}

void Family5::LateUpdate() {
  // Position alone is copied; block keeps its own rotation and scale.
  TriggerEmitter* b = block.get();
  engine::GameObject* to = block2.get();
  if (b && to) b->transform().setPosition(to->transform().position());
}

void register_family5(engine::TypeRegistry& r) {
  r.type<Family5>("Family5")
      .field("audioShort", &Family5::audioShort)
      .field("audioLong", &Family5::audioLong)
      .field("speedChange", &Family5::speedChange)
      .field("timerMax", &Family5::timerMax)
      .field("item", &Family5::item)
      .field("block", &Family5::block)
      .field("block2", &Family5::block2);
}
