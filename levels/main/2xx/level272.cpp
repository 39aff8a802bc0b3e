/*
 * Counts the colliders inside two trigger zones and turns the blades of each fan whose count is
 * down to zero. Enter and exit events go through Count, which changes one counter and then has
 * CheckWin look at both fans again. CheckWin leaves the tweens to Turn and, once both counters are
 * zero, stops the hum and starts the delayed face change and win.
 */
#include "levels/main/2xx/level272.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
const char* const kFan1 = "fan1";
const char* const kFan2 = "fan2";
}  // namespace

void Level272::Start() {
  LevelDrops::OnEnter(fan1, *this, "fan1", [this](engine::Collider2D&) { Count(fan1Touches, 1); });
  LevelDrops::OnExit(fan1, *this, "fan1", [this](engine::Collider2D&) { Count(fan1Touches, -1); });
  LevelDrops::OnEnter(fan2, *this, "fan2", [this](engine::Collider2D&) { Count(fan2Touches, 1); });
  LevelDrops::OnExit(fan2, *this, "fan2", [this](engine::Collider2D&) { Count(fan2Touches, -1); });
}

// A count rather than a flag lets items overlap in one zone: with two inside, taking one out gives
// 1 and the fan stays blocked, and the second gives 0.
void Level272::Count(int& touches, int by) {
  touches += by;
  CheckWin();
}

void Level272::Turn(const engine::Handle<engine::GameObject>& blades, const char* id, int touches) {
  auto& tweens = engine::tween::TweenSystem::of(context());
  if (touches > 0) {
    // Blocked: the blades stop where they are.
    tweens.kill(id);
    return;
  }
  engine::GameObject* b = blades.get();
  // An event at either fan leads here for both, so blades already turning are left alone instead
  // of getting a second endless rotation.
  if (!b || tweens.isTweening(id)) return;
  engine::tween::rotate(b->transform(), {0, 0, 360}, kTurnSeconds, engine::tween::RotateMode::WorldAxisAdd)
      .setEase(engine::tween::Ease::Linear)
      .setLoops(-1, engine::tween::LoopType::Restart)
      .setId(id);
}

void Level272::CheckWin() {
  if (over) return;
  Turn(fan1Turning, kFan1, fan1Touches);
  Turn(fan2Turning, kFan2, fan2Touches);
  if (fan1Touches != 0 || fan2Touches != 0) return;
  // Set before the delayed steps, so an item moved back during the wait can neither stop the
  // blades nor start a second win.
  over = true;
  if (auto* hum = getComponent<engine::AudioSource>()) hum->stop();
  PlayLevelClip(*this, ses);
  ExtensionMethods::WaitAndDo(this, kFaceDelay, [this] {
    if (engine::GameObject* sad = faceSad.get()) sad->setActive(false);
    if (engine::GameObject* happy = faceHappy.get()) happy->setActive(true);
    LevelEffects::WinAfter(*this, kWinDelay);
  });
}

void register_level272(engine::TypeRegistry& r) {
  r.type<Level272>("Level272")
      .field("ses", &Level272::ses)
      .field("faceSad", &Level272::faceSad)
      .field("faceHappy", &Level272::faceHappy)
      .field("fan1", &Level272::fan1)
      .field("fan2", &Level272::fan2)
      .field("fan1Turning", &Level272::fan1Turning)
      .field("fan2Turning", &Level272::fan2Turning)
      .field("items", &Level272::items)
      .method("CheckWin", &Level272::CheckWin);
}
