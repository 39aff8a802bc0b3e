/*
 * Moves mice between three holes until a ducking one finds no open hole. Nothing but the active
 * flags of the scene objects records where mice and covers are, so the handlers read those flags
 * afresh at each step. A tap on a mouse hides it and starts a timer, and the timer's check either
 * shows a mouse elsewhere or schedules the win. Valves change the covers that this check reads.
 */
#include "levels/main/1xx/level120.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

constexpr float kPopUpDelay = 0.5f;
constexpr int kHoles = 3;

}  // namespace

void Level120::Start() {
  // Entry i of each table belongs to hole i, here as in Mouse and Cover, so a hole's valve, mouse
  // and cover must stand at the same index.
  const engine::Handle<ButtonExtended>* valves[kHoles] = {&vana1, &vana2, &vana3};
  const engine::Handle<ButtonExtended>* mice[kHoles] = {&fare1, &fare2, &fare3};
  for (int i = 0; i < kHoles; ++i) {
    if (ButtonExtended* valve = SceneRefs::Need(*valves[i], *this, "vana"))
      valve->onPress().addListener([this, i] { ValvePressed(i); }, this);
    if (ButtonExtended* mouse = SceneRefs::Need(*mice[i], *this, "fare"))
      mouse->onPress().addListener([this, i] { MousePressed(i); }, this);
  }
}

ButtonExtended* Level120::Mouse(int hole) const {
  const engine::Handle<ButtonExtended>* mice[kHoles] = {&fare1, &fare2, &fare3};
  return mice[hole]->get();
}

engine::GameObject* Level120::Cover(int hole) const {
  const engine::Handle<engine::GameObject>* covers[kHoles] = {&kapak1, &kapak2, &kapak3};
  return SceneRefs::Need(*covers[hole], *this, "kapak");
}

void Level120::ValvePressed(int hole) {
  ButtonExtended* mouse = Mouse(hole);
  if (mouse && mouse->gameObject().activeSelf()) return;  // a mouse holds the valve still
  engine::GameObject* cover = Cover(hole);
  if (!cover) return;
  cover->setActive(!cover->activeSelf());
  PlayLevelClip(*this, valveAudio);
}

void Level120::MousePressed(int hole) {
  ButtonExtended* mouse = Mouse(hole);
  // One tap starts one timer: a mouse that is already hidden is not ducked again.
  if (!mouse || !mouse->gameObject().activeSelf()) return;
  mouse->gameObject().setActive(false);
  PlayLevelClip(*this, fareIn);
  // The covers are read when the timer fires, not at the tap, so a valve turned within this half
  // second still counts.
  ExtensionMethods::WaitAndDo(this, kPopUpDelay, [this, hole] { PopUpAfter(hole); });
}

// The ducked mouse tries the holes after its own, its own last.
void Level120::PopUpAfter(int hole) {
  // From hole 1 the steps 1, 2 and 3 give holes 2, 0 and 1.
  for (int step = 1; step <= kHoles; ++step) {
    const int next = (hole + step) % kHoles;
    engine::GameObject* cover = Cover(next);
    // A hole without a cover object is passed over like a closed one. A hole that already shows a
    // mouse counts as open: showing it again changes nothing, and the ducked mouse's own hole
    // stays empty.
    if (!cover || cover->activeSelf()) continue;
    if (ButtonExtended* mouse = Mouse(next)) mouse->gameObject().setActive(true);
    PlayLevelClip(*this, fareOut);
    return;
  }
  // Two mice tapped shortly after each other have two timers running, and both may find every hole
  // covered.
  if (over_) return;
  over_ = true;
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
}

void register_level120(engine::TypeRegistry& r) {
  r.type<Level120>("Level120")
      .field("fare1", &Level120::fare1)
      .field("fare2", &Level120::fare2)
      .field("fare3", &Level120::fare3)
      .field("vana1", &Level120::vana1)
      .field("vana2", &Level120::vana2)
      .field("vana3", &Level120::vana3)
      .field("kapak1", &Level120::kapak1)
      .field("kapak2", &Level120::kapak2)
      .field("kapak3", &Level120::kapak3)
      .field("valveAudio", &Level120::valveAudio)
      .field("fareIn", &Level120::fareIn)
      .field("fareOut", &Level120::fareOut);
}
