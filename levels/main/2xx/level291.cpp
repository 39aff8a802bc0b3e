/*
 * Runs a timed duel driven by two trigger flags: isHeroSafe follows the hero in and out of reach,
 * isLakeOnDragon follows the lake on and off the dragon. The hero's entry calls Strike, which
 * after kWindUp goes to Flow (the win) or to Blow (the fire). Blow reads isHeroSafe only when the
 * flame is fully grown, then either has the hero hit, with Reset as the callback, or shrinks the
 * flame again. isDragonFiring stays set for the whole attack, so a second one cannot start on top
 * of it.
 */
#include "levels/main/2xx/level291.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/reach.h"

namespace {
// Names the endless hover tween so that Flow can kill it without keeping a reference to it.
const char* const kHoverId = "dragon";
const char* const kDragonTag = "Enemy";
}  // namespace

void Level291::Start() {
  if (TriggerEmitter* h = SceneRefs::Need(hero, *this, "hero"))
    heroStartPos = h->transform().anchoredPosition();
  if (engine::GameObject* d = SceneRefs::Need(dragon, *this, "dragon"))
    engine::tween::anchorPosY(d->transform(), kHover, kHoverSeconds)
        .setRelative()
        .setLoops(-1, engine::tween::LoopType::Yoyo)
        .setEase(engine::tween::Ease::InOutQuad)
        .setId(kHoverId);
  heroItem = LevelReach::Wire(
      *this, hero,
      [this] {
        isHeroSafe = false;
        // Stepping out and back in during an attack only updates the flag; the wind-up already
        // running is not restarted.
        if (!isDragonFiring) Strike();
      },
      [this] { isHeroSafe = true; });
  TriggerEmitter* l = LevelDrops::OnEnter(lake, *this, "lake", [this](engine::Collider2D& other) {
    if (LevelDrops::Tagged(other, kDragonTag)) isLakeOnDragon = true;
  });
  // Leaving clears the flag again, so what counts is where the lake lies when the wind-up ends,
  // not whether it touched the dragon before.
  LevelDrops::OnExit(lake, *this, "lake", [this](engine::Collider2D& other) {
    if (LevelDrops::Tagged(other, kDragonTag)) isLakeOnDragon = false;
  });
  if (DraggableItem* item = l ? LevelDrops::ItemOf(*l, *this) : nullptr) {
    engine::Handle<DraggableItem> water(item);
    item->DragStartedEvent.addListener(
        [water] {
          if (DraggableItem* w = water.get()) w->transform().setAsLastSibling();
        },
        this);
  }
}

void Level291::Mouth(bool open) {
  engine::Image* img = SceneRefs::Need(dragonImg, *this, "dragonImg");
  // Index 0 is the closed mouth and 1 the open one. With a single sprite in the list, Mouth(true)
  // changes nothing, because 1 > 1 is false.
  std::size_t i = open ? 1 : 0;
  if (img && dragonSprites.size() > i) img->setSprite(dragonSprites[i].name);
}

void Level291::Strike() {
  isDragonFiring = true;
  PlayLevelClip(*this, dragonOpenMuhtSound);
  Mouth(true);
  ExtensionMethods::WaitAndDo(this, kWindUp, [this] {
    if (isLakeOnDragon)
      Flow();
    else
      Blow();
  });
}

void Level291::Flow() {
  StopLevelClip(*this, dragonOpenMuhtSound);
  TriggerEmitter* l = SceneRefs::Need(lake, *this, "lake");
  engine::GameObject* mouth = SceneRefs::Need(dragonMouth, *this, "dragonMouth");
  if (DraggableItem* item = l ? LevelDrops::ItemOf(*l, *this) : nullptr) item->Disable();
  // The hover loops without end, so it has to be killed for the dragon to hold still while the
  // lake moves to its mouth.
  engine::tween::TweenSystem::of(context()).kill(kHoverId);
  if (!l || !mouth) return;
  engine::tween::move(l->transform(), mouth->transform().position(), kFlowSeconds);
  // Runs alongside the move and lasts as long, so the lake shrinks to nothing just as it arrives.
  // isDragonFiring is left set, which keeps the hero from setting off another strike before the
  // win.
  engine::tween::scale(l->transform(), 0, kFlowSeconds).onComplete([this] {
    PlayLevelClip(*this, smokeSound);
    Mouth(false);
    for (engine::GameObject* s : SceneRefs::NeedAll(smokes, *this, "smokes"))
      if (s) s->setActive(true);
    LevelEffects::WinAfter(*this, kWinDelay);
  });
}

void Level291::Blow() {
  PlayLevelClip(*this, fireSound);
  engine::GameObject* f = SceneRefs::Need(fire, *this, "fire");
  if (!f) return;
  engine::Handle<engine::GameObject> flame(f);
  engine::tween::scale(f->transform(), kFireScale, kFireGrow)
      .setEase(engine::tween::Ease::OutBack)
      .onComplete([this, flame] {
        // Checked after the flame has grown, so the hero has 2 + 0.5 = 2.5 s from the start of the
        // strike to get out of reach.
        if (!isHeroSafe) {
          LevelReach::Hit(*this, heroItem.get(), heroStartPos, [this] { Reset(); });
          return;
        }
        if (engine::GameObject* g = flame.get())
          engine::tween::scale(g->transform(), 0, kFireShrink)
              .setEase(engine::tween::Ease::Linear)
              .onComplete([this] {
                isDragonFiring = false;
                Mouth(false);
              });
      });
}

void Level291::Reset() {
  isHeroSafe = true;
  // The flame is hidden by its scale, and after a hit nothing else shrinks it, so the next Blow
  // would otherwise start from a full flame.
  if (engine::GameObject* f = fire.get()) f->transform().setLocalScale({0, 0, 0});
  isDragonFiring = false;
  Mouth(false);
}

void register_level291(engine::TypeRegistry& r) {
  r.type<Level291>("Level291")
      .field("dragonOpenMuhtSound", &Level291::dragonOpenMuhtSound)
      .field("fireSound", &Level291::fireSound)
      .field("smokeSound", &Level291::smokeSound)
      .field("dragon", &Level291::dragon)
      .field("dragonImg", &Level291::dragonImg)
      .field("dragonSprites", &Level291::dragonSprites)
      .field("hero", &Level291::hero)
      .field("lake", &Level291::lake)
      .field("fire", &Level291::fire)
      .field("smokes", &Level291::smokes)
      .field("dragonMouth", &Level291::dragonMouth);
}
