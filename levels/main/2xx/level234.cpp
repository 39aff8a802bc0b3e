/*
 * Keeps a girl bouncing by tweens and ends the attempt at her first contact with mattress or
 * floor. Start records the positions, begins the first bounce and wires three triggers. The
 * trampoline calls Bounce again, the floor leads through OnFloor to Res, and the mattress leads
 * through OnMattress to the win. Both landings go through Lie, which sets lying_; the triggers
 * ignore her while it is set.
 */
#include "levels/main/2xx/level234.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
// One id shared by the sequence and its legs, so a single kill ends the whole bounce.
const char* const kSeq = "seq";
const char* const kGirlTag = "Player";
}  // namespace

void Level234::Start() {
  engine::Image* g = SceneRefs::Need(girl, *this, "girl");
  if (g) girlStartPos = g->transform().position();
  if (TriggerEmitter* t = SceneRefs::Need(tramTE, *this, "tramTE")) tramStartPos = t->transform().position();
  if (DraggableItem* m = SceneRefs::Need(mattDI, *this, "mattDI")) mattStartPos = m->transform().position();
  if (g) Bounce(girlStartPos.y);
  LevelDrops::OnEnter(tramTE, *this, "tramTE", [this](engine::Collider2D& other) {
    if (lying_ || !LevelDrops::Tagged(other, kGirlTag)) return;
    engine::Image* gi = girl.get();
    if (!gi) return;
    // The new bounce starts from her height at the touch, not from girlStartPos.
    Bounce(gi->transform().position().y);
    PlayLevelClip(*this, ses);
  });
  LevelDrops::OnEnter(floorTE, *this, "floorTE", [this](engine::Collider2D& other) {
    if (!lying_ && LevelDrops::Tagged(other, kGirlTag)) OnFloor();
  });
  LevelDrops::OnEnter(mattTE, *this, "mattTE", [this](engine::Collider2D& other) {
    if (!lying_ && LevelDrops::Tagged(other, kGirlTag)) OnMattress();
  });
}

// From a height of 100 she rises to 300 in one second, then falls to -200 in the next. The fall
// aims below the starting height so that she meets whatever lies beneath, and the eases slow her
// at the top and speed her up on the way down.
void Level234::Bounce(float fromY) {
  engine::Image* g = girl.get();
  if (!g) return;
  // The old bounce must go first, or two sequences would drive her height at once.
  engine::tween::TweenSystem::of(context()).kill(kSeq);
  engine::Transform& t = g->transform();
  auto& seq = engine::tween::sequence();
  seq.setId(kSeq).setTarget(&g->gameObject());
  seq.append(engine::tween::moveY(t, fromY + kUp, kLeg).setEase(engine::tween::Ease::OutCubic).setId(kSeq));
  seq.append(engine::tween::moveY(t, fromY - kDown, kLeg).setEase(engine::tween::Ease::InCubic).setId(kSeq));
}

void Level234::Lie(std::size_t sprite) {
  // Lying, she is out of the game until the reset: no contact bounces her,
  // and a mattress moved onto her after a landing counts no second time.
  lying_ = true;
  // Without this the running fall would carry her on through the surface she landed on.
  engine::tween::TweenSystem::of(context()).kill(kSeq);
  engine::Image* g = girl.get();
  if (!g) return;
  g->transform().setEulerAngles({0, 0, 90});
  // A missing sprite is only logged: she keeps her old picture, and the landing still counts.
  if (sprite < girlSprites.size())
    g->setSprite(girlSprites[sprite].name);
  else
    engine::logError("{}: girlSprites has no element {}", name(), sprite);
}

void Level234::OnFloor() {
  // The mattress stays disabled until Res enables it, so it can't be moved while the fall is
  // shown.
  if (DraggableItem* m = mattDI.get()) m->Disable();
  Lie(1);
  PlayLevelClip(*this, failSound);
  LevelEffects::WrongAfter(*this, kAfterLanding, [this] { Res(); });
}

void Level234::OnMattress() {
  Lie(2);
  LevelEffects::WinAfter(*this, kAfterLanding);
}

void Level234::Res() {
  if (engine::Image* g = girl.get()) {
    if (!girlSprites.empty()) g->setSprite(girlSprites[0].name);
    g->transform().setRotation(engine::Quat::identity());
    g->transform().setPosition(girlStartPos);
  }
  if (TriggerEmitter* t = tramTE.get()) t->transform().setPosition(tramStartPos);
  if (DraggableItem* m = mattDI.get()) {
    m->transform().setPosition(mattStartPos);
    m->Enable();
  }
  // Cleared last, so contacts keep being ignored until she, the trampoline and the mattress are
  // back in place.
  lying_ = false;
}

void register_level234(engine::TypeRegistry& r) {
  r.type<Level234>("Level234")
      .field("failSound", &Level234::failSound)
      .field("ses", &Level234::ses)
      .field("girl", &Level234::girl)
      .field("girlSprites", &Level234::girlSprites)
      .field("tramTE", &Level234::tramTE)
      .field("mattTE", &Level234::mattTE)
      .field("mattDI", &Level234::mattDI)
      .field("floorTE", &Level234::floorTE);
}
