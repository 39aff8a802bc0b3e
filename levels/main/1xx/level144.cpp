/*
 * Runs a whack-a-mole round on tweens. Start stores each item's resting position and wires its
 * press, then Init begins a wave in which every item repeats its own cycle through MoveUpAndDown.
 * Alien presses raise counter until it equals the number of aliens and the level wins; a cat press
 * calls Init again, which resets the counter, positions and cycles together.
 */
#include "levels/main/1xx/level144.h"

#include <cstddef>

#include "core/components/button_trigger.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

// One id shared by every cycle, so a single kill in Init stops them all.
constexpr const char* kCycles = "asd";
constexpr float kMinDelay = 0.5f;
constexpr float kMaxDelay = 2.5f;
constexpr float kMoveSeconds = 0.25f;
constexpr float kHoldSeconds = 1;

}  // namespace

void Level144::Start() {
  startPosesAlien.clear();
  startPosesCat.clear();
  for (const auto& h : aliens)
    if (ButtonTrigger* alien = SceneRefs::Need(h, *this, "aliens")) {
      // Missing items store no position, so this list can be shorter than aliens.
      startPosesAlien.push_back(alien->transform().position());
      alien->onPress().addListener([this, alien] { AlienPressed(*alien); }, this);
    }
  for (const auto& h : cats)
    if (ButtonTrigger* cat = SceneRefs::Need(h, *this, "cats")) {
      startPosesCat.push_back(cat->transform().position());
      cat->onPress().addListener([this, cat] { CatPressed(*cat); }, this);
    }
  Init();
}

// A new wave: everything back in its hole, each on its own cycle.
void Level144::Init() {
  counter = 0;
  // The old cycles must stop before the items are put back, or they would go on moving them
  // alongside the new ones.
  engine::tween::TweenSystem::of(context()).kill(kCycles);
  struct Kind {
    std::vector<engine::Handle<ButtonTrigger>>& items;
    std::vector<engine::Vec3>& poses;
    bool cat;
  };
  for (const Kind& k : {Kind{aliens, startPosesAlien, false}, Kind{cats, startPosesCat, true}}) {
    // Counts only the items present, matching how Start filled the list. If the second of three is
    // missing, the first takes position 0 and the third position 1.
    std::size_t stored = 0;
    for (const auto& h : k.items) {
      ButtonTrigger* item = h.get();
      if (!item) continue;
      engine::GameObject& g = item->gameObject();
      // Aliens hit in the last wave were hidden and come back here.
      g.setActive(true);
      // Needed before the new cycle, whose moves are relative: a cat stopped 100 units up would
      // otherwise peak at 250 instead of 150.
      if (stored < k.poses.size()) g.transform().setPosition(k.poses[stored++]);
      MoveUpAndDown(g, k.cat);
    }
  }
}

// One cycle: a random wait, up, hold, down by the same height, so it ends where it began. With the
// default 250 an alien waits 0.5 to 2.5 seconds, rises in 0.25, stays for 1 and sinks in 0.25, 2
// to 4 seconds in all. On completion it calls itself again, which draws a fresh wait.
void Level144::MoveUpAndDown(engine::GameObject& item, bool cat) {
  const float height = cat ? catMaxHeight : alienMaxHeight;
  const float delay = context().random().range(kMinDelay, kMaxDelay);
  // The callback runs seconds later, so it holds a handle and ends the chain if the item is gone.
  engine::Handle<engine::GameObject> h(&item);
  auto& sys = engine::tween::TweenSystem::of(context());
  engine::tween::Sequence& s = sys.sequence();
  s.appendInterval(delay);
  s.append(engine::tween::anchorPosY(item.transform(), height, kMoveSeconds).setRelative());
  s.appendInterval(kHoldSeconds);
  s.append(engine::tween::anchorPosY(item.transform(), -height, kMoveSeconds).setRelative());
  // The phases keep their own lengths: no ease over the whole cycle.
  s.setEase(engine::tween::Ease::Linear).setId(kCycles).setTarget(&item).onComplete([this, h, cat] {
    if (engine::GameObject* g = h.get()) MoveUpAndDown(*g, cat);
  });
}

void Level144::MoveWeaponOver(const engine::GameObject& item) {
  engine::GameObject* w = SceneRefs::Need(weapon, *this, "weapon");
  if (!w) return;
  // Only x follows the target; the weapon keeps its own height, and z becomes 0.
  w->transform().setPosition({item.transform().position().x, w->transform().position().y, 0});
}

void Level144::AlienPressed(ButtonTrigger& alien) {
  MoveWeaponOver(alien.gameObject());
  // Hiding the alien keeps it from being pressed twice in one wave, so counter counts different
  // aliens.
  alien.gameObject().setActive(false);
  PlayLevelClip(*this, alienHitSound);
  ++counter;
  if (counter == static_cast<int>(aliens.size()))
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
}

void Level144::CatPressed(ButtonTrigger& cat) {
  // Once the last alien is hit the wave is won; a late cat press must not show the wrong effect or
  // restart the wave.
  if (counter >= static_cast<int>(aliens.size())) return;
  MoveWeaponOver(cat.gameObject());
  LevelEffects::Wrong(LevelEffects::wrongPrefab(), cat.gameObject(), gameObject());
  Init();
}

void register_level144(engine::TypeRegistry& r) {
  r.type<Level144>("Level144")
      .field("weapon", &Level144::weapon)
      .field("catMaxHeight", &Level144::catMaxHeight)
      .field("alienMaxHeight", &Level144::alienMaxHeight)
      .field("aliens", &Level144::aliens)
      .field("cats", &Level144::cats)
      .field("alienHitSound", &Level144::alienHitSound)
      .field("startPosesAlien", &Level144::startPosesAlien)
      .field("startPosesCat", &Level144::startPosesCat)
      .field("counter", &Level144::counter);
}
