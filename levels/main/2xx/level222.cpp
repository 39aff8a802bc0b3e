/*
 * Runs a cycle of load, throw and impact. Reload makes a stone and sets canShoot; Shoot clears it,
 * launches the stone and hands over to Impact when the flight ends. A plain throw also schedules
 * the next Reload, while a flaming one leads to the collapse and the win instead. The torch
 * trigger sets isFlamed, and Shoot reads it once per throw.
 */
#include "levels/main/2xx/level222.h"

#include "core/components/button_extended.h"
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
#include "levels/main/shared/spawn.h"

void Level222::Start() {
  Reload();
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { Shoot(); }, this);
  LevelDrops::OnEnter(torch, *this, "torch", [this](engine::Collider2D&) {
    isFlamed = true;
    if (engine::GameObject* f = SceneRefs::Need(fire, *this, "fire")) f->setActive(true);
  });
}

// An index past the end of catapultSprites leaves the picture as it is.
void Level222::ShowCatapult(std::size_t sprite) {
  engine::Image* image = SceneRefs::Need(catapult, *this, "catapult");
  if (image && sprite < catapultSprites.size()) image->setSprite(catapultSprites[sprite].name);
}

// Gives null when the marker is missing, so a caller that uses the result has to check it, as
// Reload does.
engine::GameObject* Level222::Make(const engine::TemplateRef& what, const engine::Handle<engine::GameObject>& at,
                                   const char* field) {
  engine::GameObject* where = SceneRefs::Need(at, *this, field);
  return where ? LevelSpawn::At(*this, what, where->transform().position()) : nullptr;
}

// The stone is placed at stoneStartPosLow but takes its sibling index from stoneStartPos. canShoot
// is set last, once curStone has been replaced.
void Level222::Reload() {
  ShowCatapult(0);
  engine::GameObject* stone = Make(stonePrefab, stoneStartPosLow, "stoneStartPosLow");
  curStone = stone;
  if (stone)
    if (engine::GameObject* layer = SceneRefs::Need(stoneStartPos, *this, "stoneStartPos"))
      stone->setSiblingIndex(layer->siblingIndex());
  canShoot = true;
}

// The three objects are looked up before canShoot is cleared: a missing one leaves the level as it
// was, not locked with no reload pending.
void Level222::Shoot() {
  if (!canShoot) return;
  engine::GameObject* stone = SceneRefs::Need(curStone, *this, "curStone");
  engine::GameObject* from = SceneRefs::Need(stoneStartPos, *this, "stoneStartPos");
  engine::GameObject* to = SceneRefs::Need(stoneTargetPos, *this, "stoneTargetPos");
  if (!stone || !from || !to) return;
  if (engine::GameObject* f = fire.get()) f->setActive(false);
  canShoot = false;
  PlayLevelClip(*this, throwSound);
  ShowCatapult(1);
  LevelDrops::PutAt(stone->transform(), from->transform().position().xy());
  engine::Vec3 end = to->transform().position();
  // Copied now, so a torch contact during the flight affects the next stone and not this one.
  bool flaming = isFlamed;
  if (flaming) {
    if (engine::GameObject* flame = stone->child(0)) flame->setActive(true);
  }
  // The flight has its own handle because curStone may change first: with the defaults the next
  // stone is loaded at 0.5 s, and this one lands at 0.75 s.
  engine::Handle<engine::GameObject> thrown(stone);
  engine::tween::move(stone->transform(), {end.x, end.y, stone->transform().position().z}, shootSpeed)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this, thrown, flaming] { Impact(thrown.get(), flaming); });
  // After a flaming throw no reload is scheduled and canShoot stays false, so the button cannot
  // start a second win.
  if (!flaming) ExtensionMethods::WaitAndDo(this, reloadTime, [this] { Reload(); });
}

void Level222::Impact(engine::GameObject* stone, bool flaming) {
  if (stone) stone->context().destroy(*stone);
  PlayLevelClip(*this, hitSound);
  if (!flaming) {
    Make(expSmokePrefab, stoneTargetPos, "stoneTargetPos");
    return;
  }
  Make(expPrefab, stoneTargetPos, "stoneTargetPos");
  ExtensionMethods::WaitAndDo(this, kCollapseDelay, [this] {
    PlayLevelClip(*this, collapseSound);
    engine::GameObject* standing = SceneRefs::Need(castle, *this, "castle");
    engine::GameObject* ruin = SceneRefs::Need(castleDestroyed, *this, "castleDestroyed");
    if (standing && ruin) ExtensionMethods::ReplaceWith(*standing, *ruin);
  });
  // Both delays count from the impact: the castle falls at 0.5 s and the win follows at 1.5 s.
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level222(engine::TypeRegistry& r) {
  r.type<Level222>("Level222")
      .field("throwSound", &Level222::throwSound)
      .field("hitSound", &Level222::hitSound)
      .field("collapseSound", &Level222::collapseSound)
      .field("shootSpeed", &Level222::shootSpeed)
      .field("reloadTime", &Level222::reloadTime)
      .field("btn", &Level222::btn)
      .field("stoneStartPos", &Level222::stoneStartPos)
      .field("stoneStartPosLow", &Level222::stoneStartPosLow)
      .field("fire", &Level222::fire)
      .field("stoneTargetPos", &Level222::stoneTargetPos)
      .field("stonePrefab", &Level222::stonePrefab)
      .field("expPrefab", &Level222::expPrefab)
      .field("expSmokePrefab", &Level222::expSmokePrefab)
      .field("catapult", &Level222::catapult)
      .field("catapultSprites", &Level222::catapultSprites)
      .field("torch", &Level222::torch)
      .field("castle", &Level222::castle)
      .field("castleDestroyed", &Level222::castleDestroyed)
      .field("isFlamed", &Level222::isFlamed)
      .field("canShoot", &Level222::canShoot)
      .field("curStone", &Level222::curStone)
      .method("Reload", &Level222::Reload)
      .method("Shoot", &Level222::Shoot);
}
