/*
 * Runs the troll's attack as a timed cycle: the hero's entry calls Strike, Blow follows after
 * kWindUp, and isHeroSafe at that moment decides between a hit and Missed. isTrollHitting blocks a
 * new strike while one is in progress, and count carries the misses from one cycle to the next. A
 * hit passes Reset as its callback, which puts the flags, the count, the crack and the pose back.
 */
#include "levels/main/2xx/level296.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/reach.h"

namespace {
// Indices into trollSprites, which must keep this order; Pose leaves the picture alone when the
// list is too short.
constexpr std::size_t kResting = 0, kRaised = 1, kStriking = 2;
}  // namespace

void Level296::Start() {
  if (TriggerEmitter* h = SceneRefs::Need(hero, *this, "hero")) heroStartPos = h->transform().anchoredPosition();
  heroItem = LevelReach::Wire(
      *this, hero,
      [this] {
        isHeroSafe = false;
        if (!isTrollHitting) Strike();
      },
      [this] { isHeroSafe = true; });
}

void Level296::Pose(std::size_t sprite) {
  engine::Image* img = SceneRefs::Need(trollImg, *this, "trollImg");
  if (img && trollSprites.size() > sprite) img->setSprite(trollSprites[sprite].name);
}

void Level296::Show(const engine::Handle<engine::GameObject>& what, bool on) {
  if (engine::GameObject* g = what.get()) g->setActive(on);
}

void Level296::Strike() {
  isTrollHitting = true;
  isHeroSafe = false;
  Pose(kRaised);
  ExtensionMethods::WaitAndDo(this, kWindUp, [this] { Blow(); });
}

void Level296::Blow() {
  Pose(kStriking);
  if (!isHeroSafe) {
    LevelReach::Hit(*this, heroItem.get(), heroStartPos, [this] { Reset(); });
    return;
  }
  Missed();
}

void Level296::Missed() {
  ++count;
  if (count == 1) {
    PlayLevelClip(*this, hit1Sound);
    ExtensionMethods::WaitAndDo(this, kAfterBlow, [this] {
      // Cleared only 0.5 s after the blow, so an entry in that time starts no new strike.
      isTrollHitting = false;
      Show(crack, true);
      Pose(kResting);
    });
    return;
  }
  if (count != 2) return;
  // The hero is taken out of play, and isTrollHitting stays set on this path, so no further blow
  // can come while the bridge breaks. The win is scheduled 0.5 s later with a 2.5 s delay, 3 s
  // after the blow.
  if (DraggableItem* item = heroItem.get()) item->Disable();
  Show(crack, false);
  PlayLevelClip(*this, hit2Sound);
  ExtensionMethods::WaitAndDo(this, kAfterBlow, [this] {
    engine::Image* troll = SceneRefs::Need(trollImg, *this, "trollImg");
    engine::GameObject* falling = SceneRefs::Need(fallingTroll, *this, "fallingTroll");
    if (troll && falling) ExtensionMethods::ReplaceWith(troll->gameObject(), *falling);
    Show(bridge, false);
    LevelEffects::WinAfter(*this, kFallToWin);
  });
}

void Level296::Reset() {
  isHeroSafe = true;
  Pose(kResting);
  isTrollHitting = false;
  // The two misses must come without a hit between them: miss, hit, miss leaves count at 1, and
  // the bridge only cracks again.
  count = 0;
  Show(crack, false);
}

void register_level296(engine::TypeRegistry& r) {
  r.type<Level296>("Level296")
      .field("hit1Sound", &Level296::hit1Sound)
      .field("hit2Sound", &Level296::hit2Sound)
      .field("bridge", &Level296::bridge)
      .field("trollImg", &Level296::trollImg)
      .field("trollSprites", &Level296::trollSprites)
      .field("hero", &Level296::hero)
      .field("crack", &Level296::crack)
      .field("fallingTroll", &Level296::fallingTroll);
}
