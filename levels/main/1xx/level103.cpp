/*
 * Start finds each glass's dirt and shine among its button's children and adds listeners that set
 * the pressing flag and run the rubbing sound. Update does the work: it passes the pointer's
 * position in this frame and in the last one to the rub test of each pressed glass. When that test
 * returns true, Cleaned marks the glass and wins if all three are done. The numbered fields are
 * reached through glass(k), a bundle of references, so writing to the bundle changes the component
 * itself.
 */
#include "levels/main/1xx/level103.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

namespace {
constexpr const char* kGlassFields[] = {"glass1Btn", "glass2Btn", "glass3Btn"};
}

// Expects k from 1 to 3; other values end up at the third glass. The result can be passed by value
// and still write to the fields, but must not outlive the component.
Level103::Glass Level103::glass(int k) {
  if (k == 1) return {glass1Btn, glass1Pressing, glass1Done, glass1Timer, glass1Shines, glass1Dirt};
  if (k == 2) return {glass2Btn, glass2Pressing, glass2Done, glass2Timer, glass2Shines, glass2Dirt};
  return {glass3Btn, glass3Pressing, glass3Done, glass3Timer, glass3Shines, glass3Dirt};
}

void Level103::Start() {
  for (int k = 1; k <= 3; ++k) {
    Glass g = glass(k);
    ButtonExtended* btn = SceneRefs::Need(g.btn, *this, kGlassFields[k - 1]);
    if (!btn) continue;
    engine::GameObject& object = btn->gameObject();
    if (object.childCount() < 2) {
      engine::logError("{}: glass {} needs its dirt and its shine as its first two children", name(), k);
    } else {
      g.dirt = object.child(0)->getComponent<engine::Image>();
      g.shines = object.child(1);
    }
    // Refers to the component's field, not to g, which is gone after this pass of the loop while
    // the listeners live on.
    bool& pressing = g.pressing;
    btn->onPress().addListener(
        [this, &pressing] {
          pressing = true;
          if (auto* source = rubSound.get()) source->play();
        },
        this);
    btn->onRelease().addListener(
        [this, &pressing] {
          pressing = false;
          if (auto* source = rubSound.get()) source->stop();
        },
        this);
  }
}

void Level103::Update() {
  if (over) return;
  engine::Vec2 p = LevelMechanisms::PointerPixels();
  for (int k = 1; k <= 3; ++k) {
    Glass g = glass(k);
    if (g.done || !g.pressing) continue;
    if (LevelMechanisms::Rub(p, lastMousePos, mousePosThreshold, g.timer, timerMax, g.dirt.get())) Cleaned(g);
  }
  // Stored after the loop, so that all the glasses compare with the same previous position, and
  // also on frames without a press, so that a new rub does not start from where the last one
  // ended.
  lastMousePos = p;
}

void Level103::Cleaned(Glass g) {
  // Writes through the reference, so the test of the three done flags below already counts this
  // glass.
  g.done = true;
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  if (auto* shine = g.shines.get()) shine->setActive(true);
  if (!(glass1Done && glass2Done && glass3Done)) return;
  over = true;
  LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject());
}

void register_level103(engine::TypeRegistry& r) {
  r.type<Level103>("Level103")
      .field("rubSound", &Level103::rubSound)
      .field("glass1Btn", &Level103::glass1Btn)
      .field("glass1Pressing", &Level103::glass1Pressing)
      .field("glass1Done", &Level103::glass1Done)
      .field("glass1Timer", &Level103::glass1Timer)
      .field("glass1Shines", &Level103::glass1Shines)
      .field("glass1Dirt", &Level103::glass1Dirt)
      .field("glass2Btn", &Level103::glass2Btn)
      .field("glass2Pressing", &Level103::glass2Pressing)
      .field("glass2Done", &Level103::glass2Done)
      .field("glass2Timer", &Level103::glass2Timer)
      .field("glass2Shines", &Level103::glass2Shines)
      .field("glass2Dirt", &Level103::glass2Dirt)
      .field("glass3Btn", &Level103::glass3Btn)
      .field("glass3Pressing", &Level103::glass3Pressing)
      .field("glass3Done", &Level103::glass3Done)
      .field("glass3Timer", &Level103::glass3Timer)
      .field("glass3Shines", &Level103::glass3Shines)
      .field("glass3Dirt", &Level103::glass3Dirt)
      .field("mousePosThreshold", &Level103::mousePosThreshold)
      .field("lastMousePos", &Level103::lastMousePos)
      .field("timerMax", &Level103::timerMax)
      .field("over", &Level103::over);
}
