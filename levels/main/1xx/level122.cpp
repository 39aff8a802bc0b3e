/*
 * Lets five draggable pieces remove one another by touch. Each piece has its own trigger listener,
 * which reacts only to the name of the piece that beats it and hides its own piece. Whether a
 * piece is shown is the only record of progress, and the win check reads just that. Scissors lost
 * to a rock lead, after a delay and the wrong effect, to Res, which restores the start positions
 * saved in Start.
 */
#include "levels/main/1xx/level122.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/localization/strings.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

// A missing piece counts as gone, so it does not block the win.
bool shown(const engine::Handle<TriggerEmitter>& h) {
  TriggerEmitter* e = h.get();
  return e && e->gameObject().activeSelf();
}

void hide(const engine::Handle<TriggerEmitter>& h) {
  if (TriggerEmitter* e = h.get()) e->gameObject().setActive(false);
}

// The zero vector for a missing piece is never applied, as Res skips such pieces.
engine::Vec2 worldOf(const engine::Handle<TriggerEmitter>& h) {
  TriggerEmitter* e = h.get();
  return e ? e->transform().position().xy() : engine::Vec2{};
}

}  // namespace

void Level122::Start() {
  if (Strings::curLang() == Language::CNS || Strings::curLang() == Language::CNT) {
    for (auto* paper : {&paper1, &paper2})
      if (TriggerEmitter* p = paper->get())
        if (auto* image = p->getComponent<engine::Image>()) {
          image->setSprite(clothSprite.name);
          // The cloth may differ in size from the paper it replaces, so the image is resized to
          // the new sprite.
          image->setNativeSize();
        }
  }
  _as = getComponent<engine::AudioSource>();
  // Taken before the listeners are added, while the pieces still lie where the scene put them.
  paper1StartPos = worldOf(paper1);
  paper2StartPos = worldOf(paper2);
  rock1StartPos = worldOf(rock1);
  rock2StartPos = worldOf(rock2);
  scissorsStartPos = worldOf(scissors);
  LevelDrops::OnEnter(paper1, *this, "paper1", [this](engine::Collider2D& o) { PaperTouched(paper1, o); });
  LevelDrops::OnEnter(paper2, *this, "paper2", [this](engine::Collider2D& o) { PaperTouched(paper2, o); });
  LevelDrops::OnEnter(rock1, *this, "rock1", [this](engine::Collider2D& o) { RockTouched(rock1, o); });
  LevelDrops::OnEnter(rock2, *this, "rock2", [this](engine::Collider2D& o) { RockTouched(rock2, o); });
  LevelDrops::OnEnter(scissors, *this, "scissors", [this](engine::Collider2D& o) { ScissorsTouched(o); });
}

void Level122::PaperTouched(const engine::Handle<TriggerEmitter>& paper, engine::Collider2D& other) {
  if (!LevelDrops::Named(other, "scissors")) return;
  hide(paper);
  Play(paperAudio);
  // The paper just cut is already hidden here and counts as gone. Cutting the last paper while a
  // rock is left does not win; touching that rock with the scissors then brings everything back.
  // Scissors hidden by a rock cannot win either.
  if (!shown(paper1) && !shown(paper2) && !shown(rock1) && !shown(rock2) && shown(scissors))
    LevelDrops::WinAfter(*this, kWinDelay);
}

void Level122::RockTouched(const engine::Handle<TriggerEmitter>& rock, engine::Collider2D& other) {
  if (!LevelDrops::Named(other, "paper")) return;
  Play(rockAudio);
  hide(rock);
}

void Level122::ScissorsTouched(engine::Collider2D& other) {
  if (!LevelDrops::Named(other, "rock")) return;
  Play(scissorsAudio);
  hide(scissors);
  // The restart hangs on the end of the effect; when no effect could be shown, Res runs at once,
  // or the scissors would stay hidden.
  ExtensionMethods::WaitAndDo(this, kWrongDelay, [this] {
    if (AutoDestroySelf* shownEffect = LevelEffects::ShowInside(LevelEffects::wrongPrefab(), gameObject()))
      shownEffect->OnDestroyed([this] { Res(); });
    else
      Res();
  });
}

void Level122::Res() {
  const engine::Handle<TriggerEmitter>* pieces[] = {&paper1, &paper2, &rock1, &rock2, &scissors};
  // In the same order as pieces: index i must mean the same piece in both arrays.
  const engine::Vec2 starts[] = {paper1StartPos, paper2StartPos, rock1StartPos, rock2StartPos, scissorsStartPos};
  for (int i = 0; i < 5; ++i) {
    TriggerEmitter* piece = pieces[i]->get();
    if (!piece) continue;
    // Let go before it is moved, so that a finger still holding the piece does not carry it off
    // from its start.
    LevelDrops::ForceRelease(piece->getComponent<DraggableItem>());
    piece->gameObject().setActive(true);
    LevelDrops::PutAt(piece->transform(), starts[i]);
  }
}

void Level122::Play(const engine::AudioClipRef& clip) { PlayClipOn(_as, clip); }

void register_level122(engine::TypeRegistry& r) {
  r.type<Level122>("Level122")
      .field("clothSprite", &Level122::clothSprite)
      .field("paper1", &Level122::paper1)
      .field("paper2", &Level122::paper2)
      .field("rock1", &Level122::rock1)
      .field("rock2", &Level122::rock2)
      .field("scissors", &Level122::scissors)
      .field("scissorsAudio", &Level122::scissorsAudio)
      .field("paperAudio", &Level122::paperAudio)
      .field("rockAudio", &Level122::rockAudio)
      .method("Res", &Level122::Res);
}
