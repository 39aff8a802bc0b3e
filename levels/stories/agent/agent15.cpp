/*
 * Fires two bullets at the agent again and again until a contact decides the level. Routine waits,
 * calls Shoot and schedules itself once more, while the bullets' trigger listeners lead to
 * AgentFalls or GunmenFall. The inherited over flag ties these together: the first deciding hit
 * sets it, and later hits and the firing loop stop at it. Flights carry this level as their id, so
 * one kill ends both of them.
 */
#include "levels/stories/agent/agent15.h"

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
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// The height is an anchored y to reach, not a distance: a man at -50 rises by 150. Up and back
// take 0.5 s each, so he lands just as the 1 s turn ends.
constexpr float kFallHeight = 100, kFallUpSeconds = 0.5f, kFallSeconds = 1, kFallTurn = -90;
}  // namespace

void Agent15::Start() {
  TriggerEmitter* b1 = SceneRefs::Need(bullet1, *this, "bullet1");
  TriggerEmitter* b2 = SceneRefs::Need(bullet2, *this, "bullet2");
  if (b1) {
    // Fire works from this handle, which replaces whatever the scene put there.
    bullet1RT = b1->gameObject();
    b1->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          // Both bullets can hit something in the same round, and only the first hit may count.
          if (over) return;
          if (StoryNames::Is(c, "agentHitbox")) AgentFalls();
          else if (StoryNames::Is(c, "guy2")) GunmenFall();
        },
        this);
  }
  if (b2) {
    bullet2RT = b2->gameObject();
    b2->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (over) return;
          // This bullet looks for the collider name agent and the other one for agentHitbox, so
          // the scene needs both names.
          if (StoryNames::Is(c, "agent")) AgentFalls();
          else if (StoryNames::Is(c, "guy1")) GunmenFall();
        },
        this);
  }
  // The first shots come after one full wait, at 3 s by default, which gives the player time to
  // look.
  Routine();
}

void Agent15::Routine() {
  ExtensionMethods::WaitAndDo(this, shootRate, [this] {
    // The level may have been decided during the wait. Returning before Routine is called again
    // ends the loop.
    if (over) return;
    Shoot();
    Routine();
  });
}

void Agent15::Shoot() {
  // The last round's bullets are usually still flying, and their old tweens would fight the new
  // ones over the same objects.
  engine::tween::TweenSystem::of(context()).kill(this);
  Fire(bullet1RT.get(), bullet1Pos.get());
  Fire(bullet2RT.get(), bullet2Pos.get());
  StorySound::Play(*this, bulletAudio);
}

void Agent15::Fire(engine::GameObject* bullet, const engine::GameObject* muzzle) {
  engine::GameObject* target = agent.get();
  if (!bullet || !muzzle || !target) return;
  // For a muzzle at (300, 100) and the agent at (0, -300), the aim is (-0.6, -0.8) and the end
  // point (-3000, -4000). The agent's position is read once per shot, so a bullet does not follow
  // him.
  const engine::Vec2 from = muzzle->transform().anchoredPosition();
  bullet->transform().setAnchoredPosition(from);
  // The aim, not the muzzle plus the aim, is where the bullet heads.
  const engine::Vec2 end = (target->transform().anchoredPosition() - from).normalized() * kReach;
  // The angle comes from atan2 in radians and is set in degrees; an end point straight up gives
  // 90.
  bullet->transform().setLocalEulerAngles({0, 0, std::atan2(end.y, end.x) * engine::kRad2Deg});
  // Speed based, so bulletSpeed is a distance per second: 5000 units at 100 take 50 s, far longer
  // than the wait between shots.
  engine::tween::anchorPos(bullet->transform(), end, bulletSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(this);
}

void Agent15::AgentFalls() {
  over = true;
  engine::tween::TweenSystem::of(context()).kill(this);
  engine::GameObject* a = agent.get();
  if (!a) {
    // With no agent there is no fall whose end could report the failure, so it is reported at
    // once.
    Res();
    return;
  }
  // Keeps the player from dragging him while the fall moves him.
  if (auto* drag = a->getComponent<DraggableItem>()) drag->Disable();
  engine::tween::anchorPosY(a->transform(), kFallHeight, kFallUpSeconds).setLoops(2, engine::tween::LoopType::Yoyo);
  // The turn is added to his present rotation, and the failure waits until it is complete.
  engine::tween::localRotate(a->transform(), {0, 0, kFallTurn}, kFallSeconds, engine::tween::RotateMode::LocalAxisAdd)
      .onComplete([this] { Res(); });
  StorySound::Play(*this, dieAudio);
}

void Agent15::GunmenFall() {
  over = true;
  // The bullets vanish so that none hangs in the air once its flight is killed.
  for (engine::GameObject* b : {bullet1RT.get(), bullet2RT.get()})
    if (b) b->setActive(false);
  engine::tween::TweenSystem::of(context()).kill(this);
  engine::GameObject* g1 = guy1.get();
  engine::GameObject* g2 = guy2.get();
  // Hands back the turn, so that the caller can attach what follows the fall.
  auto fall = [](engine::GameObject& guy) -> engine::tween::Tweener<engine::Vec3>& {
    engine::tween::anchorPosY(guy.transform(), kFallHeight, kFallUpSeconds).setLoops(2, engine::tween::LoopType::Yoyo);
    return engine::tween::localRotate(guy.transform(), {0, 0, kFallTurn}, kFallSeconds,
                                      engine::tween::RotateMode::LocalAxisAdd);
  };
  if (g1) fall(*g1);
  StorySound::Play(*this, dieAudio);
  auto won = [this] {
    if (engine::Image* face = agentFace.get()) face->setSprite(agentHappy.name);
    Win();
  };
  // Both falls last equally long, so one completion speaks for the pair. Without guy2 the win
  // comes immediately.
  if (g2) fall(*g2).onComplete(won);
  else won();
}

void register_agent15(engine::TypeRegistry& r) {
  r.type<Agent15>("Agent15")
      .base<LevelBase>()
      .field("bulletAudio", &Agent15::bulletAudio)
      .field("dieAudio", &Agent15::dieAudio)
      .field("bullet1Pos", &Agent15::bullet1Pos)
      .field("bullet2Pos", &Agent15::bullet2Pos)
      .field("bullet1", &Agent15::bullet1)
      .field("bullet2", &Agent15::bullet2)
      .field("bullet1RT", &Agent15::bullet1RT)
      .field("bullet2RT", &Agent15::bullet2RT)
      .field("guy1", &Agent15::guy1)
      .field("guy2", &Agent15::guy2)
      .field("shootRate", &Agent15::shootRate)
      .field("bulletSpeed", &Agent15::bulletSpeed)
      .field("agent", &Agent15::agent)
      .field("agentFace", &Agent15::agentFace)
      .field("agentHappy", &Agent15::agentHappy);
}
