/*
 * Watches one press-and-pull gesture and swaps a set of pictures when it goes far enough sideways.
 * WireHold supplies the holding flag and start point, Update sorts the pull into left, right or
 * neither, and Open shows the outcome and schedules the win. The first accepted pull sets over,
 * which ends all further checks.
 */
#include "levels/main/1xx/level170.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

namespace {

// Pictures not filled in the scene are skipped, so the others still change.
void setShown(const engine::Handle<engine::GameObject>& h, bool shown) {
  if (engine::GameObject* g = h.get()) g->setActive(shown);
}

}  // namespace

engine::Vec2 Level170::mouthLeftHoldVec() const { return LevelMechanisms::PointerViewport() - mouthLeftStartVec; }

void Level170::Start() {
  if (ButtonExtended* curtain = SceneRefs::Need(mouthLeftBtn, *this, "mouthLeftBtn"))
    LevelMechanisms::WireHold(*this, *curtain, mouthLeftHolding, mouthLeftStartVec);
}

void Level170::Update() {
  if (over || !mouthLeftHolding) return;
  engine::Vec2 hold = mouthLeftHoldVec();
  // The ranges do not overlap, so the order of the tests does not matter. A pull of (-0.1, 0.02)
  // lies at about -79 degrees and opens left; (0.1, -0.05) lies at about 117 and opens right;
  // straight up or down matches neither.
  if (LevelMechanisms::DragAngleHolds(hold, kLeftMin, kLeftMax, kMinLength))
    Open(true);
  else if (LevelMechanisms::DragAngleHolds(hold, kRightMin, kRightMax, kMinLength))
    Open(false);
}

void Level170::Open(bool toLeft) {
  // The button is usually still held at this point, so without this flag the next frame would open
  // the curtain again.
  over = true;
  PlayLevelClip(*this, curtainSound);
  setShown(fronBlack, false);
  setShown(curtainLose, false);
  // Only the curtain for the chosen side is shown; the other is left as it was.
  setShown(toLeft ? curtainWinLeft : curtainWinRight, true);
  setShown(wamipreLose, false);
  setShown(wampireWin, true);
  setShown(kidLose, false);
  setShown(kidWin, true);
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void register_level170(engine::TypeRegistry& r) {
  r.type<Level170>("Level170")
      .field("curtainSound", &Level170::curtainSound)
      .field("fronBlack", &Level170::fronBlack)
      .field("curtainLose", &Level170::curtainLose)
      .field("curtainWinLeft", &Level170::curtainWinLeft)
      .field("curtainWinRight", &Level170::curtainWinRight)
      .field("wamipreLose", &Level170::wamipreLose)
      .field("wampireWin", &Level170::wampireWin)
      .field("kidLose", &Level170::kidLose)
      .field("kidWin", &Level170::kidWin)
      .field("over", &Level170::over)
      .field("mouthLeftBtn", &Level170::mouthLeftBtn)
      .field("mouthLeftHolding", &Level170::mouthLeftHolding)
      .field("mouthLeftStartVec", &Level170::mouthLeftStartVec);
}
