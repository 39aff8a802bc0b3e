/*
 * Runs a rescue as a chain of timed steps, each scheduling the next: Called, OpenDoor,
 * HeroArrived, then the win. Beside it, Cry repeats on its own timer until HeroArrived sets over.
 * Counted from the moment the question touches its spot, the door opens at 1 s, the victory clip
 * plays at 1.2 s, the hero arrives at about 2 s and the win is due about 1 s later.
 */
#include "levels/main/2xx/level267.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
constexpr const char* kThanksKey = "custom2_267";
}

void Level267::Start() {
  Cry();
  if (auto* emitter = gameObject().getComponent<TriggerEmitter>())
    emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Called(); }, this);
  else
    engine::logError("{}: the question has no TriggerEmitter", name());
}

void Level267::Cry() {
  PlayLevelClip(*this, crySound);
  // Each call schedules the next. The flag is read when the timer fires, not when it is set, so a
  // timer still pending at the rescue ends the loop without a sound.
  ExtensionMethods::WaitAndDo(this, kCryEvery, [this] {
    if (!over) Cry();
  });
}

void Level267::Called() {
  // Once: the question is spent.
  auto* emitter = gameObject().getComponent<TriggerEmitter>();
  // The emitter's enabled state doubles as the "already called" flag: a second contact finds it
  // off and can't start the chain again.
  if (!emitter || !emitter->enabled()) return;
  emitter->setEnabled(false);
  AudioManager::PlaySnap();
  if (engine::Label* help = SceneRefs::Need(helpText, *this, "helpText")) help->gameObject().setActive(true);
  // Only the label is switched off, not the whole object, because this script sits on it and still
  // has the later steps to run.
  if (auto* question = gameObject().getComponent<engine::Label>()) question->setEnabled(false);
  ExtensionMethods::WaitAndDo(this, kDoorAfter, [this] { OpenDoor(); });
}

void Level267::OpenDoor() {
  PlayLevelClip(*this, doorSound);
  ExtensionMethods::WaitAndDo(this, kVictoryAfter, [this] { PlayLevelClip(*this, victorySound); });
  if (engine::Image* d = SceneRefs::Need(door, *this, "door")) d->setSprite(doorSprite2.name);
  engine::GameObject* h = SceneRefs::Need(hero, *this, "hero");
  engine::GameObject* target = SceneRefs::Need(heroTargetPos, *this, "heroTargetPos");
  // The walk needs both; without them the chain ends here and HeroArrived is not reached.
  if (!h || !target) return;
  h->setActive(true);
  // The tween carries the hero's id, not the level's, so the callback holds a handle and checks
  // that the level still exists when the walk ends.
  engine::Handle<Level267> self(this);
  engine::tween::move(h->transform(), target->transform().position(), kHeroSeconds).setId(h).onComplete([self] {
    if (Level267* level = self.get()) level->HeroArrived();
  });
}

void Level267::HeroArrived() {
  if (engine::Image* b = SceneRefs::Need(bully, *this, "bully")) b->setSprite(bullySprite2.name);
  if (engine::Image* k = SceneRefs::Need(kid, *this, "kid")) k->setSprite(kidSprite2.name);
  // Set along with stopping the clip: the stop silences the cry now playing, the flag keeps the
  // next one from starting.
  over = true;
  StopLevelClip(*this, crySound);
  PlayLevelClip(*this, happySound);
  if (engine::Label* help = helpText.get()) {
    // Looked up only now, so the text comes from the table current at the hero's arrival.
    const auto& texts = Strings::cur();
    auto it = texts.find(kThanksKey);
    // Through SetText, so that Arabic is shaped like every other text.
    if (it != texts.end())
      Strings::SetText(*help, it->second);
    else
      engine::logError("{}: no text under '{}'", name(), kThanksKey);
  }
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level267(engine::TypeRegistry& r) {
  r.type<Level267>("Level267")
      .field("doorSound", &Level267::doorSound)
      .field("crySound", &Level267::crySound)
      .field("happySound", &Level267::happySound)
      .field("victorySound", &Level267::victorySound)
      .field("bully", &Level267::bully)
      .field("bullySprite2", &Level267::bullySprite2)
      .field("kid", &Level267::kid)
      .field("kidSprite2", &Level267::kidSprite2)
      .field("door", &Level267::door)
      .field("doorSprite2", &Level267::doorSprite2)
      .field("hero", &Level267::hero)
      .field("helpText", &Level267::helpText)
      .field("heroTargetPos", &Level267::heroTargetPos)
      .field("over", &Level267::over);
}
