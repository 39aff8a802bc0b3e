/*
 * Turns two press-and-pull gestures into a smile. WireHold ties each button to a holding flag and
 * a start point; Update compares the pointer with that start point every frame and lets TryLift
 * judge the pull. Each corner keeps its own done flag, so the two can be lifted in either order or
 * at the same time, and the win follows once both are set.
 */
#include "levels/main/1xx/level169.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

// Means something only during a hold, since the start point belongs to the latest press; TryLift
// therefore checks the holding flag as well.
engine::Vec2 Level169::mouthLeftHoldVec() const { return LevelMechanisms::PointerViewport() - mouthLeftStartVec; }
engine::Vec2 Level169::mouthRightHoldVec() const {
  return LevelMechanisms::PointerViewport() - mouthRightStartVec;
}

void Level169::Start() {
  if (ButtonExtended* left = SceneRefs::Need(mouthLeftBtn, *this, "mouthLeftBtn"))
    LevelMechanisms::WireHold(*this, *left, mouthLeftHolding, mouthLeftStartVec);
  if (ButtonExtended* right = SceneRefs::Need(mouthRightBtn, *this, "mouthRightBtn"))
    LevelMechanisms::WireHold(*this, *right, mouthRightHolding, mouthRightStartVec);
}

// The done flag is passed by reference and stays set, so a corner is scaled and heard once however
// long the hold goes on. For example, a pull of (0.02, 0.1) points about 11 degrees right of up
// and is about 0.1 long, so it lifts; (0.1, 0.02) points about 79 degrees and does not.
bool Level169::TryLift(bool holding, bool& done, engine::Vec2 hold,
                       const engine::Handle<engine::GameObject>& picture) {
  if (done || !holding || !LevelMechanisms::DragAngleHolds(hold, kAngleMin, kAngleMax, kMinLength)) return false;
  done = true;
  if (engine::GameObject* p = picture.get()) p->transform().setLocalScale(kUpScale);
  PlayLevelClip(*this, mouthSound);
  return true;
}

void Level169::Update() {
  if (over) return;
  TryLift(mouthLeftHolding, mouthLeftDone, mouthLeftHoldVec(), mouthLeft);
  TryLift(mouthRightHolding, mouthRightDone, mouthRightHoldVec(), mouthRight);
  if (!mouthLeftDone || !mouthRightDone) return;
  // Set before the delayed win is scheduled, so later frames cannot schedule another.
  over = true;
  PlayLevelClip(*this, simleSound);
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void register_level169(engine::TypeRegistry& r) {
  r.type<Level169>("Level169")
      .field("mouthSound", &Level169::mouthSound)
      .field("simleSound", &Level169::simleSound)
      .field("mouthLeft", &Level169::mouthLeft)
      .field("mouthLeftBtn", &Level169::mouthLeftBtn)
      .field("mouthLeftHolding", &Level169::mouthLeftHolding)
      .field("mouthLeftDone", &Level169::mouthLeftDone)
      .field("mouthLeftStartVec", &Level169::mouthLeftStartVec)
      .field("mouthRight", &Level169::mouthRight)
      .field("mouthRightBtn", &Level169::mouthRightBtn)
      .field("mouthRightHolding", &Level169::mouthRightHolding)
      .field("mouthRightDone", &Level169::mouthRightDone)
      .field("mouthRightStartVec", &Level169::mouthRightStartVec)
      .field("over", &Level169::over);
}
