/*
 * Turns rubbing into a smile and then into the win. Start wires press and release listeners, which
 * set and clear the state that Update reads: glass1Pressing, glass1Stage and glass1Timer. Update
 * hands the pointer's movement to LevelMechanisms::Rub, lets the stage climb from 0 to 1 to 2, and
 * ShowStage puts up the matching picture. Once over is set, Update and the release listener do
 * nothing more.
 */
#include "levels/main/1xx/level181.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level181::Start() {
  ButtonExtended* area = SceneRefs::Need(glass1Btn, *this, "glass1Btn");
  if (!area) return;
  area->onPress().addListener(
      [this] {
        glass1Pressing = true;
        if (auto* rubbing = getComponent<engine::AudioSource>()) rubbing->play();
      },
      this);
  area->onRelease().addListener(
      [this] {
        // The finger is still down at the win and lifts later; without this check the laughing
        // face would go back to calm.
        if (over) return;
        glass1Pressing = false;
        glass1Stage = 0;
        glass1Timer = 0;
        ShowStage(0);
        if (auto* rubbing = getComponent<engine::AudioSource>()) rubbing->stop();
      },
      this);
}

void Level181::Update() {
  if (over) return;
  const engine::Vec2 p = LevelMechanisms::PointerPixels();
  // Rub reports only the pass of timerMax; the smile at half of it is read
  // from the timer after a rubbing frame.
  const float before = glass1Timer;
  if (glass1Pressing) {
    const bool done = LevelMechanisms::Rub(p, lastMousePos, mousePosThreshold, glass1Timer, timerMax);
    if (glass1Timer != before) {
      // The laugh is reached only from the smile. With timerMax 2 a timer of exactly 1 still shows
      // the calm face, since the test below is strict, while 1.02 brings stage 1.
      if (glass1Stage == 1 && done) {
        glass1Stage = 2;
        ShowStage(2);
        over = true;
        // Stopped here because the release listener returns before its own stop once over is set.
        if (auto* rubbing = getComponent<engine::AudioSource>()) rubbing->stop();
        PlayLevelClip(*this, laughSound);
        LevelEffects::WinAfter(*this, 1);
      } else if (glass1Stage == 0 && glass1Timer > timerMax / 2) {
        glass1Stage = 1;
        ShowStage(1);
      }
    }
  }
  // Also kept current while nothing is pressed, so a new rub is measured from the previous frame
  // and not from where the last rub ended.
  lastMousePos = p;
}

void Level181::ShowStage(int stage) {
  // With too short a kidStages the face stays as it is. The stage must not be negative, which is
  // not checked.
  if (stage >= static_cast<int>(kidStages.size())) return;
  if (auto* child = SceneRefs::Need(kid, *this, "kid")) child->setSprite(kidStages[stage].name);
}

void register_level181(engine::TypeRegistry& r) {
  r.type<Level181>("Level181")
      .field("laughSound", &Level181::laughSound)
      .field("kid", &Level181::kid)
      .field("kidStages", &Level181::kidStages)
      .field("glass1Btn", &Level181::glass1Btn)
      .field("glass1Pressing", &Level181::glass1Pressing)
      .field("glass1Stage", &Level181::glass1Stage)
      .field("glass1Timer", &Level181::glass1Timer)
      .field("mousePosThreshold", &Level181::mousePosThreshold)
      .field("lastMousePos", &Level181::lastMousePos)
      .field("timerMax", &Level181::timerMax)
      .field("over", &Level181::over);
}
