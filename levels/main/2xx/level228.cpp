/*
 * Runs a race whose outcome hangs on one flag, isCheated, which Cheated sets when a collider
 * enters the trigger of two. Start wires that trigger and the start button, and StartRace sets the
 * animation and sound going. The lap ends then arrive as Lap1Completed and Lap2Completed. With the
 * flag set, the first stops the race and wins; without it the race runs on to the second, which
 * signals a mistake and hands over Reset as the follow-up.
 */
#include "levels/main/2xx/level228.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

namespace {
constexpr const char* kLapKey = "custom1_228";
}

void Level228::Start() {
  AS = gameObject().getComponent<engine::AudioSource>();
  // The position is read before the object can be dragged, because Reset puts it back there.
  if (TriggerEmitter* emitter = LevelDrops::OnEnter(two, *this, "two", [this](engine::Collider2D&) { Cheated(); }))
    twoPos = emitter->transform().anchoredPosition();
  SceneRefs::OnClick(startButton, *this, "startButton", [this](engine::Button& b) { StartRace(b); });
  ShowLap("1/2 ");
}

void Level228::ShowLap(const char* lap) {
  engine::Label* label = SceneRefs::Need(lapText, *this, "lapText");
  if (!label) return;
  const auto& texts = Strings::cur();
  // With no entry for the key the miss is logged and the label still shows the bare count, such as
  // "1/2 ".
  auto it = texts.find(kLapKey);
  if (it == texts.end()) engine::logError("{}: no text under '{}'", name(), kLapKey);
  Strings::SetText(*label, std::string(lap) + (it == texts.end() ? std::string() : it->second));
}

void Level228::StartRace(engine::Button& button) {
  // Off for the whole race, so a second press can't restart the animation midway; Reset turns it
  // on again.
  button.setInteractable(false);
  if (auto* race = gameObject().getComponent<engine::Animator>()) race->play("anim");
  if (AS) AS->play();
}

void Level228::Cheated() {
  isCheated = true;
  TriggerEmitter* emitter = two.get();
  if (!emitter) return;
  // The object is hidden while still held, so the drag is ended by hand; otherwise the flag could
  // still be set when Reset shows it again.
  if (auto* item = emitter->gameObject().getComponent<DraggableItem>()) item->dragging = false;
  AudioManager::PlaySnap();
  emitter->gameObject().setActive(false);
  ShowLap("2/2 ");
}

void Level228::StopSound() {
  if (AS) AS->stop();
}

void Level228::Lap1Completed() {
  if (!isCheated) {
    ShowLap("2/2 ");
    return;
  }
  StopSound();
  // Halts the clip during the delay before the win, so its second lap end can't arrive and count
  // as a mistake.
  if (auto* race = gameObject().getComponent<engine::Animator>()) race->setEnabled(false);
  LevelEffects::WinAfter(*this, kWinAfter);
}

void Level228::Lap2Completed() {
  StopSound();
  LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Reset(); });
}

void Level228::Reset() {
  if (TriggerEmitter* emitter = two.get()) {
    emitter->gameObject().setActive(true);
    emitter->transform().setAnchoredPosition(twoPos);
  }
  ShowLap("1/2 ");
  if (engine::Button* b = startButton.get()) b->setInteractable(true);
  if (auto* race = gameObject().getComponent<engine::Animator>()) race->play("idle");
}

void register_level228(engine::TypeRegistry& r) {
  r.type<Level228>("Level228")
      .field("startButton", &Level228::startButton)
      .field("two", &Level228::two)
      .field("twoPos", &Level228::twoPos)
      .field("lapText", &Level228::lapText)
      .field("isCheated", &Level228::isCheated)
      .method("Lap1Completed", &Level228::Lap1Completed)
      .method("Lap2Completed", &Level228::Lap2Completed);
}
