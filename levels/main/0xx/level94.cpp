/*
 * Moves a physics body by four arrow buttons until it touches the target. Start scales the speed
 * and ties each button to a flag, Update turns the flags into one step per frame and keeps the
 * walking sound in line, and Reached sets over, which Update reads to stop the walk.
 */
#include "levels/main/0xx/level94.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level94::Start() {
  AS = getComponent<engine::AudioSource>();
  if (engine::GameObject* c = SceneRefs::Need(canvas, *this, "canvas")) {
    const engine::Transform& t = c->transform();
    // The field itself is scaled, so this must run only once. A rect 1000 wide at scale 0.01 is 10
    // world units, and a speed of 5 becomes 50 units per second; without a canvas it stays 5.
    speed *= t.rect().width * t.localScale().x;
  }
  auto wire = [this](const engine::Handle<ButtonExtended>& h, const char* field, bool& flag) {
    ButtonExtended* arrow = SceneRefs::Need(h, *this, field);
    if (!arrow) return;
    // flag refers to a member of this level, not to a local, so the reference kept by the
    // listeners still holds after wire returns.
    arrow->onEnter().addListener([&flag] { flag = true; }, this);
    arrow->onExit().addListener([&flag] { flag = false; }, this);
  };
  wire(btnL, "btnL", leftPressing);
  wire(btnR, "btnR", rightPressing);
  wire(btnU, "btnU", upPressing);
  wire(btnD, "btnD", downPressing);
  if (engine::Rigidbody2D* body = SceneRefs::Need(cat, *this, "cat")) {
    if (auto* trigger = body->gameObject().getComponent<TriggerEmitter>())
      trigger->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Reached(other); }, this);
    else
      engine::logError("{}: the cat has no TriggerEmitter", name());
  }
}

void Level94::Update() {
  engine::AudioSource* walk = AS.get();
  if (over) {
    // Reached leaves the sound alone; it is stopped here on the next update.
    if (walk && walk->isPlaying()) walk->stop();
    return;
  }
  const float step = context().time().deltaTime * speed;
  engine::Vec2 move{0, 0};
  if (leftPressing) move.x -= step;
  if (rightPressing) move.x += step;
  if (upPressing) move.y += step;
  if (downPressing) move.y -= step;
  // The walking sound follows the walk: opposite arrows held together
  // cancel out, and the cat stands silent.
  const bool walking = move.x != 0 || move.y != 0;
  if (walk) {
    if (walk->isPlaying() && !walking) walk->stop();
    if (walking && !walk->isPlaying()) walk->play();
  }
  if (engine::Rigidbody2D* body = cat.get()) body->movePosition(body->position() + move);
}

void Level94::Reached(engine::Collider2D& other) {
  // The target is the object tagged "Enemy"; other contacts are ignored, and over keeps a repeated
  // contact from winning twice.
  if (over || other.gameObject().tag() != "Enemy") return;
  over = true;
  LevelEffects::Win(LevelEffects::correctPrefab(), other.gameObject(), gameObject());
}

void register_level94(engine::TypeRegistry& r) {
  r.type<Level94>("Level94")
      .field("canvas", &Level94::canvas)
      .field("cat", &Level94::cat)
      .field("speed", &Level94::speed)
      .field("btnL", &Level94::btnL)
      .field("btnR", &Level94::btnR)
      .field("btnD", &Level94::btnD)
      .field("btnU", &Level94::btnU)
      .field("over", &Level94::over)
      .field("AS", &Level94::AS)
      .field("leftPressing", &Level94::leftPressing)
      .field("rightPressing", &Level94::rightPressing)
      .field("upPressing", &Level94::upPressing)
      .field("downPressing", &Level94::downPressing);
}
