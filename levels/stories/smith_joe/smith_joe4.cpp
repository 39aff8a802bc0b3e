/*
 * Plays a parachute drop in which the timing of two presses decides the landing. A tween flies the
 * plane, PlanePressed puts the jumper at its position, JumperPressed opens the parachute, and
 * LateUpdate moves the jumper by hand each frame until Landed judges him. Whether the jumper and
 * the parachute are active serves as the state the methods share, and over stops them all.
 */
#include "levels/stories/smith_joe/smith_joe4.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe4::Start() {
  ButtonExtended* p = SceneRefs::Need(plane, *this, "plane");
  // Without the plane the jumper is not wired up either, since nothing could drop him.
  if (!p) return;
  planeRT = &p->gameObject();
  // The target lies far beyond kMissedX, so the plane is still moving when LateUpdate finds it has
  // passed that mark. planeSpeed is units per second.
  engine::tween::anchorPosX(p->transform(), -5000, planeSpeed).setSpeedBased().setEase(engine::tween::Ease::Linear);
  p->onPress().addListener([this] { PlanePressed(); }, this);
  if (engine::GameObject* j = SceneRefs::Need(simit, *this, "simit")) {
    if (auto* button = j->getComponent<ButtonExtended>()) button->onPress().addListener([this] { JumperPressed(); }, this);
    if (auto* emitter = j->getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Landed(c); }, this);
  }
}

void SmithJoe4::PlanePressed() {
  ButtonExtended* p = plane.get();
  engine::GameObject* j = simit.get();
  if (over || !p || !j) return;
  // One drop per level: a second press would put the falling jumper back at the plane.
  p->interactable = false;
  j->transform().setAnchoredPosition(p->transform().anchoredPosition());
  j->setActive(true);
  StorySound::Play(*this, fallAudio);
}

void SmithJoe4::JumperPressed() {
  engine::GameObject* j = simit.get();
  engine::GameObject* chute = SceneRefs::Need(parashute, *this, "parashute");
  if (over || !j || !chute) return;
  if (auto* button = j->getComponent<ButtonExtended>()) button->interactable = false;
  chute->setActive(true);
  StorySound::Play(*this, parashuteAudio);
}

void SmithJoe4::LateUpdate() {
  engine::GameObject* j = simit.get();
  engine::GameObject* p = planeRT.get();
  if (over || !j || !p) return;
  const float dt = context().time().deltaTime;
  if (j->activeSelf()) {
    engine::Vec2 at = j->transform().anchoredPosition();
    engine::GameObject* chute = parashute.get();
    // Under the parachute he falls slower but drifts left: with the default speeds, 2 seconds take
    // him 200 down and 100 left, against 500 straight down without it.
    if (chute && chute->activeSelf()) {
      at.y -= fallSpeed2 * dt;
      at.x -= sideSpeed * dt;
    } else {
      at.y -= fallSpeed * dt;
    }
    j->transform().setAnchoredPosition(at);
  }
  // An active jumper means the drop was made, so the plane may then leave without losing the
  // level.
  if (p->transform().anchoredPosition().x <= kMissedX && !j->activeSelf()) {
    over = true;
    Res(0);
  }
}

void SmithJoe4::Landed(engine::Collider2D& other) {
  engine::GameObject* j = simit.get();
  if (over || !j || !StoryNames::Is(other, "floorTrig")) return;
  // Also stops LateUpdate from moving the jumper, which would otherwise fight the tweens below
  // over his position.
  over = true;
  const float x = j->transform().anchoredPosition().x;
  // Both limits count as inside, so with the defaults x = -354 and x = 400 still land well.
  const bool inside = xMin <= x && x <= xMax;
  engine::GameObject* chute = parashute.get();
  if (chute && chute->activeSelf() && inside) {
    AudioManager::PlaySnap();
    Win();
    return;
  }
  StorySound::Play(*this, hitAudio);
  engine::Transform& t = j->transform();
  // Outside the limits he shrinks away to nothing, even under an open parachute. Scaling works
  // about the pivot, so that is set first.
  if (!inside) {
    t.setPivot({0.5f, 0});
    engine::tween::scale(t, 0.0f, 1);
  } else {
    // Inside the limits but without a parachute he bounces to a height of 50 and back, and ends up
    // lying on his side.
    engine::tween::anchorPosY(t, 50, 0.5f).setLoops(2, engine::tween::LoopType::Yoyo);
    engine::tween::rotate(t, {0, 0, 90}, 1).setEase(engine::tween::Ease::Linear);
  }
  Res(2);
}

// planeRT is registered too, but Start overwrites it whenever plane is set.
void register_smith_joe4(engine::TypeRegistry& r) {
  r.type<SmithJoe4>("SmithJoe4")
      .base<LevelBase>()
      .field("parashuteAudio", &SmithJoe4::parashuteAudio)
      .field("hitAudio", &SmithJoe4::hitAudio)
      .field("fallAudio", &SmithJoe4::fallAudio)
      .field("planeSpeed", &SmithJoe4::planeSpeed)
      .field("plane", &SmithJoe4::plane)
      .field("planeRT", &SmithJoe4::planeRT)
      .field("planeTarget", &SmithJoe4::planeTarget)
      .field("simit", &SmithJoe4::simit)
      .field("fallSpeed", &SmithJoe4::fallSpeed)
      .field("fallSpeed2", &SmithJoe4::fallSpeed2)
      .field("sideSpeed", &SmithJoe4::sideSpeed)
      .field("parashute", &SmithJoe4::parashute)
      .field("xMin", &SmithJoe4::xMin)
      .field("xMax", &SmithJoe4::xMax);
}
