/*
 * Runs a siege on a clock: a repeating timer fires one reused bullet at the agent, while the frame
 * update walks the vampires towards him. Trigger callbacks on the bullet and the crack decide what
 * was hit and how the level ends. Every ending sets over, which stops the timer, the walk and any
 * later callback. The bullet's flight carries this object as its tween id, so killing that id
 * stops it in mid-air.
 */
#include "levels/stories/smith_joe2/smith_joe23.h"

#include <cmath>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe23::Start() {
  if (TriggerEmitter* b = SceneRefs::Need(bullet1, *this, "bullet1")) {
    // Shoot and BulletHits reach the bullet through this handle, so it is set before the first
    // shot is booked.
    bullet1RT = &b->gameObject();
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BulletHits(c); }, this);
  }
  if (TriggerEmitter* c = SceneRefs::Need(crack, *this, "crack"))
    c->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { ThroughTheCrack(other); }, this);
  // The first shot comes after one full shootRate, 3 seconds by default, not at once.
  ExtensionMethods::WaitAndDo(this, shootRate, [this] { Shoot(); });
}

void SmithJoe23::Shoot() {
  if (over) return;
  // Booked before the reference checks, so a missing piece skips this shot but not the later ones.
  // The chain ends when a call finds over set.
  ExtensionMethods::WaitAndDo(this, shootRate, [this] { Shoot(); });
  engine::GameObject* b = bullet1RT.get();
  engine::GameObject* muzzle = SceneRefs::Need(bullet1Pos, *this, "bullet1Pos");
  engine::GameObject* a = SceneRefs::Need(agent, *this, "agent");
  if (!b || !muzzle || !a) return;
  // A new shot cancels the last one's flight.
  engine::tween::TweenSystem::of(context()).kill(this);
  // BulletHits hides the bullet on a vampire or the window, so a shot has to show it again.
  b->setActive(true);
  const engine::Vec2 from = muzzle->transform().anchoredPosition();
  b->transform().setAnchoredPosition(from);
  // The end is this far along the aim from the canvas centre, so the bullet
  // flies on past the agent's spot.
  const engine::Vec2 d = (a->transform().anchoredPosition() - from).normalized() * 5000;
  // atan2 gives the heading with 0 pointing right: an aim straight down, d = (0, -5000), turns the
  // bullet to -90 degrees.
  b->transform().setLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::kRad2Deg});
  // Speed based, so bulletSpeed is units a second, not a duration. At 100 a second and a shot
  // every 3 seconds, the bullet covers about 300 units before the next shot takes it back to the
  // muzzle.
  engine::tween::anchorPos(b->transform(), d, bulletSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(this);
  StorySound::Play(*this, bulletAudio);
}

// Shared by both ways of losing. The call to Res is left to the caller, because a vampire's touch
// ends the level at once and a bullet only after the fall.
void SmithJoe23::StopAgent() {
  engine::tween::TweenSystem::of(context()).kill(this);
  if (engine::GameObject* a = agent.get())
    if (auto* drag = a->getComponent<DraggableItem>()) drag->Disable();
  over = true;
}

void SmithJoe23::Update() {
  engine::GameObject* a = agent.get();
  if (over || !a) return;
  const engine::Vec2 goal = a->transform().anchoredPosition();
  // Scaled by frame time: 50 units a second over a 0.02 s frame is a step of 1 unit.
  const float step = context().time().deltaTime * vampSpeed;
  for (const auto& v : vamps) {
    engine::GameObject* vamp = v.get();
    if (!vamp || !vamp->activeSelf()) continue;
    engine::Transform& t = vamp->transform();
    const engine::Vec2 p = t.anchoredPosition();
    t.setAnchoredPosition(p + (goal - p).normalized() * step);
    // Measured after the move. The return below matters, or a second vampire in reach would call
    // Res again.
    if ((goal - t.anchoredPosition()).length() < vampMinDist) {
      StopAgent();
      Res(0);
      return;
    }
  }
}

void SmithJoe23::BulletHits(engine::Collider2D& other) {
  if (over) return;
  engine::GameObject* b = bullet1RT.get();
  if (StoryNames::Is(other, "agentHitbox")) {
    StopAgent();
    if (engine::GameObject* a = agent.get()) {
      // Half a second up and half a second back, so the hop ends together with the 1 s fall that
      // calls Res.
      engine::tween::anchorPosY(a->transform(), 100, 0.5f).setRelative().setLoops(2, engine::tween::LoopType::Yoyo);
      engine::tween::localRotate(a->transform(), {0, 0, -90}, 1, engine::tween::RotateMode::LocalAxisAdd)
          .onComplete([this] { Res(0); });
    }
    StorySound::Play(*this, dieAudio);
  } else if (StoryNames::Has(other, "vamp")) {
    if (b) b->setActive(false);
    engine::tween::TweenSystem::of(context()).kill(this);
    StorySound::Play(*this, dieAudio);
    other.gameObject().setActive(false);
  } else if (StoryNames::Is(other, "window")) {
    // With its collider off the pane can't be hit again; the crack shown below is the agent's way
    // out.
    other.setEnabled(false);
    StorySound::Play(*this, breakAudio);
    if (TriggerEmitter* c = crack.get()) c->gameObject().setActive(true);
    if (b) b->setActive(false);
  }
}

void SmithJoe23::ThroughTheCrack(engine::Collider2D& other) {
  engine::GameObject* a = agent.get();
  TriggerEmitter* c = crack.get();
  if (over || !a || !c || !StoryNames::Is(other, "agentHitbox")) return;
  if (engine::Image* face = agentFace.get()) face->setSprite(agentHappy.name);
  // Dragging goes off before the tweens start, or the player and the move would both set his
  // position.
  if (auto* drag = a->getComponent<DraggableItem>()) drag->setEnabled(false);
  engine::tween::move(a->transform(), c->transform().position(), 1);
  engine::tween::scale(a->transform(), 0, 1);
  StorySound::Play(*this, disappearAudio);
  // From here neither a vampire nor the bullet can turn the escape into a loss while he shrinks
  // into the crack.
  over = true;
  Win(nullptr, 2.5f);
}

void register_smith_joe23(engine::TypeRegistry& r) {
  r.type<SmithJoe23>("SmithJoe23")
      .base<LevelBase>()
      .field("disappearAudio", &SmithJoe23::disappearAudio)
      .field("breakAudio", &SmithJoe23::breakAudio)
      .field("bulletAudio", &SmithJoe23::bulletAudio)
      .field("dieAudio", &SmithJoe23::dieAudio)
      .field("bullet1Pos", &SmithJoe23::bullet1Pos)
      .field("bullet1", &SmithJoe23::bullet1)
      .field("bullet1RT", &SmithJoe23::bullet1RT)
      .field("shootRate", &SmithJoe23::shootRate)
      .field("bulletSpeed", &SmithJoe23::bulletSpeed)
      .field("agent", &SmithJoe23::agent)
      .field("agentFace", &SmithJoe23::agentFace)
      .field("agentHappy", &SmithJoe23::agentHappy)
      .field("crack", &SmithJoe23::crack)
      .field("vamps", &SmithJoe23::vamps)
      .field("vampMinDist", &SmithJoe23::vampMinDist)
      .field("vampSpeed", &SmithJoe23::vampSpeed);
}
