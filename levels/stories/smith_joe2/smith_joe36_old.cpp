/*
 * Moves Joe and the enemies as physics bodies, one step per FixedUpdate, steered by what their
 * collisions report. Entering and leaving a floor line changes the walker's entry in floorTouches,
 * and FixedUpdate reads that count to decide who walks. Walls flip the direction flags, and over
 * ends the walking for everyone. The line component works apart from this: it switches its own
 * collider off at a tap, which takes the floor away.
 */
#include "levels/stories/smith_joe2/smith_joe36_old.h"

#include <cmath>

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"

void SmithJoe36OLD::Start() {
  engine::Rigidbody2D* j = SceneRefs::Need(joe, *this, "joe");
  if (j) floorTouches[j] = 0;
  // Has kMaxEnemies entries. EnemyMeets indexes it without a check, which holds because Start adds
  // listeners just for enemies below that limit.
  isEnemyRight = {false, false, true};
  if (static_cast<int>(enemies.size()) > kMaxEnemies)
    engine::logError("{}: {} enemies; only the first {} walk", name(), enemies.size(), kMaxEnemies);
  for (int i = 0; i < static_cast<int>(enemies.size()) && i < kMaxEnemies; ++i) {
    engine::Rigidbody2D* e = enemies[i].get();
    if (!e) continue;
    floorTouches[e] = 0;
    if (auto* emitter = e->getComponent<TriggerEmitter>()) {
      emitter->OnCollisionEnter2d.addListener([this, i](engine::Collision2D& c) { EnemyMeets(i, c, true); }, this);
      emitter->OnCollisionExit2d.addListener([this, i](engine::Collision2D& c) { EnemyMeets(i, c, false); }, this);
    }
  }
  if (j)
    if (auto* emitter = j->getComponent<TriggerEmitter>()) {
      emitter->OnCollisionEnter2d.addListener([this](engine::Collision2D& c) { JoeMeets(c, true); }, this);
      emitter->OnCollisionExit2d.addListener([this](engine::Collision2D& c) { JoeMeets(c, false); }, this);
    }
}

// One physics step: at speed 100 and a step of 0.02 seconds, 2 units. The absolute value drops the
// scale's current sign, so repeated calls in one direction do not flip the picture back.
void SmithJoe36OLD::Step(engine::Rigidbody2D& walker, bool right, bool picturesFaceLeft) {
  const float dx = (right ? 1.0f : -1.0f) * speed * context().time().fixedDeltaTime;
  walker.movePosition(walker.position() + engine::Vec2{dx, 0});
  engine::Transform& t = walker.transform();
  const engine::Vec3 s = t.localScale();
  // The x axis points the way the picture looks.
  const bool looksRight = picturesFaceLeft ? !right : right;
  t.setLocalScale({looksRight ? std::abs(s.x) : -std::abs(s.x), s.y, s.z});
}

void SmithJoe36OLD::FixedUpdate() {
  if (over) return;
  for (int i = 0; i < static_cast<int>(enemies.size()) && i < kMaxEnemies; ++i) {
    engine::Rigidbody2D* e = enemies[i].get();
    // Enemies walk while their count is not 0, even below it.
    if (e && floorTouches[e] != 0) Step(*e, isEnemyRight[i], true);
  }
  engine::Rigidbody2D* j = joe.get();
  if (j && floorTouches[j] >= 1) Step(*j, isJoeRight, false);
}

// The wall test comes first on entering and leaving alike, so an object whose name holds both wall
// and line stays out of the count.
void SmithJoe36OLD::JoeMeets(const engine::Collision2D& c, bool enter) {
  engine::Rigidbody2D* j = joe.get();
  if (!j) return;
  if (!enter) {
    if (!StoryNames::Has(c, "wall") && StoryNames::Has(c, "line")) --floorTouches[j];
    return;
  }
  if (StoryNames::Has(c, "wall")) {
    isJoeRight = !isJoeRight;
  } else if (StoryNames::Has(c, "enemy")) {
    over = true;
    Res(0);
  } else if (StoryNames::Is(c, "smith")) {
    over = true;
    Win();
  } else if (StoryNames::Has(c, "line")) {
    // A count and not a flag: where two lines meet it goes 1, 2, 1, and Joe does not stop at the
    // seam.
    ++floorTouches[j];
  }
}

void SmithJoe36OLD::EnemyMeets(int i, const engine::Collision2D& c, bool enter) {
  engine::Rigidbody2D* e = enemies[i].get();
  if (!e) return;
  if (!enter) {
    if (!StoryNames::Has(c, "wall") && StoryNames::Has(c, "line")) --floorTouches[e];
    return;
  }
  // Each enemy's listener turns that enemy alone, so when two meet, both turn through their own
  // callbacks.
  if (StoryNames::Has(c, "wall") || StoryNames::Has(c, "enemy"))
    isEnemyRight[i] = !isEnemyRight[i];
  else if (StoryNames::Has(c, "line"))
    ++floorTouches[e];
}

void SmithJoe216Line::Start() {
  coll = getComponent<engine::Collider2D>();
  if (auto* b = getComponent<ButtonExtended>()) b->onPress().addListener([this] { Pressed(); }, this);
}

void SmithJoe216Line::Pressed() {
  // Ends a shrink already running, so that a second tap does not start another beside it.
  engine::tween::TweenSystem::of(context()).kill(this);
  if (engine::Collider2D* c = coll.get()) c->setEnabled(false);
  // Speed-based, 2 units of scale per second: a line at x scale 1 is gone in half a second.
  engine::tween::scale(transform(), engine::Vec3{0, 1, 1}, 2).setSpeedBased().setId(this);
}

void register_smith_joe36_old(engine::TypeRegistry& r) {
  r.type<SmithJoe36OLD>("SmithJoe36OLD")
      .base<LevelBase>()
      .field("speed", &SmithJoe36OLD::speed)
      .field("enemies", &SmithJoe36OLD::enemies)
      .field("joe", &SmithJoe36OLD::joe)
      .field("isJoeRight", &SmithJoe36OLD::isJoeRight);
  // coll needs no registration, as Start looks it up.
  r.type<SmithJoe216Line>("SmithJoe216Line");
}
