/*
 * Runs the fight from trigger contacts and a per-frame walk. Start saves the places the figures
 * begin at, throws the first fireball and hooks up the three triggers; Update then moves the
 * walkers towards Joe and throws again when the timer is due. A fireball touching the vent goes
 * through Swallowed and Returned, which steps the monster on by one state, while contact with Joe
 * ends in Res. The over flag halts walking, throwing and the walkers' contacts, and
 * fireballOnMonster holds back new throws while the one fireball object is on its way back.
 * Joe21_Fireball is a separate component that moves itself and reports through callbacks.
 */
#include "levels/stories/joe/joe21.h"

#include <cmath>

#include "core/components/canvas_depth_sorter.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// A null object counts as hidden.
bool Shown(const engine::GameObject* g) { return g && g->activeSelf(); }

// Turns the object so that its local x axis lies along the given direction: (0, 1) gives 90
// degrees, (-1, 0) gives 180.
void PointX(engine::Transform& t, engine::Vec2 along) {
  t.setLocalEulerAngles({0, 0, std::atan2(along.y, along.x) * engine::kRad2Deg});
}

// Ends dragging for good on this object; null, or an object without a DraggableItem, is passed
// over.
void Release(engine::GameObject* g) {
  if (auto* drag = g ? g->getComponent<DraggableItem>() : nullptr) drag->Disable();
}

}  // namespace

void Joe21::Start() {
  // The figures are drawn by height each frame, after they have moved.
  gameObject().addComponent<CanvasDepthSorter>().items = items;
  // The starting places are read before anything moves: KnockDown sends a walker back to its own,
  // and each throw begins at fireballPos.
  if (TriggerEmitter* s = SceneRefs::Need(skeleton, *this, "skeleton")) skeletonPos = s->transform().anchoredPosition();
  if (TriggerEmitter* m = SceneRefs::Need(mummy, *this, "mummy")) mummyPos = m->transform().anchoredPosition();
  if (TriggerEmitter* f = SceneRefs::Need(fireball, *this, "fireball")) fireballPos = f->transform().anchoredPosition();
  // Has to come after fireballPos is stored, because the throw puts the fireball there.
  ShootFireball();
  if (TriggerEmitter* f = fireball.get())
    f->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "Joe"))
            Res();
          else if (StoryNames::Is(c, "airVent"))
            Swallowed();
        },
        this);
  if (TriggerEmitter* s = skeleton.get())
    s->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          // After a win or a reload the walkers can still overlap things, and those contacts must
          // not start another knock-down or reload.
          if (over) return;
          if (StoryNames::Is(c, "dog"))
            KnockDown(skeleton, skeletonDead, skelAudio, skeletonPos);
          else if (StoryNames::Is(c, "Joe"))
            Res();
        },
        this);
  if (TriggerEmitter* m = mummy.get())
    m->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (over) return;
          if (StoryNames::Is(c, "water"))
            KnockDown(mummy, mummyDead, mummyAudio, mummyPos);
          else if (StoryNames::Is(c, "Joe"))
            Res();
        },
        this);
}

// Reuses the one fireball object for each throw, so whatever the last flight left behind is undone
// first: its tween, its hidden state, its position and its scale, which Swallowed shrinks to 0.
void Joe21::ShootFireball() {
  TriggerEmitter* f = fireball.get();
  engine::GameObject* j = joe.get();
  if (!f || !j) return;
  // The tweens carry the fireball as their id, so this stops a flight still under way; otherwise
  // two tweens would pull at the same position.
  engine::tween::TweenSystem::of(context()).kill(f);
  f->gameObject().setActive(true);
  engine::Transform& t = f->transform();
  t.setAnchoredPosition(fireballPos);
  t.setLocalScale({1, 1, 1});
  // With the fireball at (300, 0) and Joe at (-100, 0) the direction is (-1, 0) and the end point
  // (-5000, 0). At 75 units a second that takes about 70 seconds, so the next throw normally cuts
  // the flight short. Joe's place is read once, and the fireball does not follow him afterwards.
  const engine::Vec2 toJoe = (j->transform().anchoredPosition() - fireballPos).normalized();
  PointX(t, toJoe);
  // An end point far along the line to Joe, not an offset from the fireball.
  engine::tween::anchorPos(t, toJoe * kThrowReach, fireballSpeed).setSpeedBased().setId(f);
}

void Joe21::Update() {
  engine::GameObject* j = joe.get();
  if (over || !j) return;
  const engine::Vec2 to = j->transform().anchoredPosition();
  const float dt = context().time().deltaTime;
  for (auto [who, speed] : {std::pair{&mummy, mummySpeed}, std::pair{&skeleton, skeletonSpeed}})
    if (TriggerEmitter* w = who->get()) {
      // Walks on while down, too.
      engine::Transform& t = w->transform();
      // Normalizing makes the pace independent of the distance: at speed 50 and a frame of 0.02
      // seconds the step is 1 unit.
      t.setAnchoredPosition(t.anchoredPosition() + (to - t.anchoredPosition()).normalized() * dt * speed);
    }
  // The timer runs on while a fireball is being sent back. If it passes fireballSpawnrate in that
  // time, the next throw comes on the first frame after Returned clears the flag.
  fireballTimer += dt;
  if (fireballTimer >= fireballSpawnrate && !fireballOnMonster) {
    fireballTimer = 0;
    ShootFireball();
  }
}

// Chains three tweens: shrink at the vent for 1 second, grow at fireballTarget1 for half a second,
// then fly to fireballTarget2 and call Returned. Each step looks the handles up again, since the
// objects may have gone in the meantime.
void Joe21::Swallowed() {
  TriggerEmitter* f = fireball.get();
  if (!f) return;
  // Stops the flight towards Joe, which would otherwise keep moving the fireball while it shrinks.
  engine::tween::TweenSystem::of(context()).kill(f);
  // Keeps Update from throwing, as ShootFireball would kill this chain and take the fireball away.
  // Returned clears it.
  fireballOnMonster = true;
  StorySound::Play(*this, fireballDisappearAudio);
  engine::tween::scale(f->transform(), 0, 1).setId(f).onComplete([this] {
    TriggerEmitter* back = fireball.get();
    engine::GameObject* out = fireballTarget1.get();
    if (!back || !out) return;
    back->transform().setAnchoredPosition(out->transform().anchoredPosition());
    back->transform().setLocalEulerAngles({0, 0, 0});
    StorySound::Play(*this, fireballAppearAudio);
    engine::tween::scale(back->transform(), 1, 0.5f).setId(back).onComplete([this] {
      TriggerEmitter* flying = fireball.get();
      engine::GameObject* at = fireballTarget2.get();
      if (!flying || !at) return;
      engine::tween::anchorPos(flying->transform(), at->transform().anchoredPosition(), fireballSpeed)
          .setSpeedBased()
          .setId(flying)
          .onComplete([this] { Returned(); });
    });
  });
}

// The visible monster object serves as the hit counter. The first return finds monster shown and
// swaps in monster2; the second finds monster hidden and monster2 shown, and wins.
void Joe21::Returned() {
  fireballOnMonster = false;
  if (TriggerEmitter* f = fireball.get()) f->gameObject().setActive(false);
  if (Shown(monster.get())) {
    if (monster2) ExtensionMethods::ReplaceWith(*monster, *monster2);
    // Leaving here keeps one return from counting twice, as monster2 has just been shown.
    return;
  }
  if (!Shown(monster2.get())) return;
  StorySound::Play(*this, monsterDieAudio);
  if (monster3) ExtensionMethods::ReplaceWith(*monster2, *monster3);
  // Set before the walkers are dealt with; it also keeps a pending KnockDown wait from raising a
  // walker after the win.
  over = true;
  GameManager::WinGame(transform(), kWinAfter);
  // Whatever still stands goes down with it.
  for (auto [who, down, sound] : {std::tuple{&skeleton, &skeletonDead, &skelAudio}, std::tuple{&mummy, &mummyDead, &mummyAudio}}) {
    TriggerEmitter* w = who->get();
    engine::GameObject* d = down->get();
    // A walker already knocked down is inactive and is skipped, so its fallen figure stays where
    // it lies.
    if (!w || !d || !w->gameObject().activeSelf()) continue;
    d->transform().setAnchoredPosition(w->transform().anchoredPosition());
    ExtensionMethods::ReplaceWith(w->gameObject(), *d);
    StorySound::Play(*this, *sound);
  }
}

// Puts the fallen figure where the walker stands, swaps the two, and swaps them back after
// kDownSeconds. The delayed step keeps references to who and down, so callers must pass handles
// that outlive the wait, such as this component's members; start is copied.
void Joe21::KnockDown(engine::Handle<TriggerEmitter>& who, engine::Handle<engine::GameObject>& down,
                      const engine::AudioClipRef& sound, engine::Vec2 start) {
  TriggerEmitter* w = who.get();
  engine::GameObject* d = down.get();
  if (!w || !d) return;
  d->transform().setAnchoredPosition(w->transform().anchoredPosition());
  ExtensionMethods::ReplaceWith(w->gameObject(), *d);
  StorySound::Play(*this, sound);
  ExtensionMethods::WaitAndDo(this, kDownSeconds, [this, &who, &down, start] {
    TriggerEmitter* up = who.get();
    engine::GameObject* lying = down.get();
    // If the fight ended during the wait, the figure stays down.
    if (over || !up || !lying) return;
    up->transform().setAnchoredPosition(start);  // it rises again at its start
    ExtensionMethods::ReplaceWith(*lying, up->gameObject());
  });
}

// Joe has been touched: the fireball stops, Joe and the dog can no longer be dragged, and the
// level is reloaded. Several figures may touch him close together, and resetted turns away the
// later calls.
void Joe21::Res() {
  if (resetted) return;
  if (TriggerEmitter* f = fireball.get()) engine::tween::TweenSystem::of(context()).kill(f);
  Release(dog.get());
  Release(joe.get());
  over = true;
  StoryEnd::Reload(resetted, gameObject());
}

// Hands over all the fireball needs to fly; until this has run, Update leaves it in place. The
// level may be null, in which case no over flag stops the flight.
Joe21_Fireball& Joe21_Fireball::Init(engine::Vec2 dir, engine::GameObject* out, engine::GameObject* at,
                                     std::function<void()> hitPlayer, std::function<void()> hitMonster, Joe21* level) {
  joe21 = level;
  rt = &gameObject();
  onHitPlayer = std::move(hitPlayer);
  onHitMonster = std::move(hitMonster);
  target1 = out;
  target2 = at;
  // Unit length lets speed alone set the pace: (3, 4) becomes (0.6, 0.8), which at speed 75 is 45
  // units a second across and 60 up.
  moveDir = dir.normalized();
  PointX(transform(), moveDir);
  initialised_ = true;
  return *this;
}

void Joe21_Fireball::Start() {
  if (auto* trigger = gameObject().getComponent<TriggerEmitter>())
    trigger->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Touched(c); }, this);
}

void Joe21_Fireball::Update() {
  Joe21* level = joe21.get();
  if (!initialised_ || !isFlying || (level && level->over)) return;
  engine::Transform& t = transform();
  t.setAnchoredPosition(t.anchoredPosition() + moveDir * speed * context().time().deltaTime);
}

// Joe is checked first and counts even while the tweens carry the fireball, whereas the vent
// counts only in free flight. isFlying is not set again, so the vent takes each fireball once.
void Joe21_Fireball::Touched(engine::Collider2D& c) {
  if (StoryNames::Is(c, "Joe")) {
    // A further contact while destruction is pending must not call onHitPlayer again.
    if (destroyPending()) return;
    context().destroy(gameObject());
    if (onHitPlayer) onHitPlayer();
    return;
  }
  if (!StoryNames::Is(c, "airVent") || !isFlying) return;
  // Update stops moving the fireball from here on, leaving its position to the tweens. Three steps
  // of 0.75 seconds bring it to onHitMonster after 2.25 seconds.
  isFlying = false;
  engine::tween::scale(transform(), 0, kStepSeconds).setTarget(this).onComplete([this] {
    if (engine::GameObject* out = target1.get()) transform().setPosition(out->transform().position());
    transform().setLocalEulerAngles({0, 0, 0});
    engine::tween::scale(transform(), 1, kStepSeconds).setTarget(this).onComplete([this] {
      // Without a target2 it stays where it is for this step, so the chain still ends in
      // onHitMonster and the destroy.
      const engine::Vec3 to = target2 ? target2->transform().position() : transform().position();
      engine::tween::move(transform(), to, kStepSeconds).setTarget(this).onComplete([this] {
        if (onHitMonster) onHitMonster();
        context().destroy(gameObject());
      });
    });
  });
}

void register_joe21(engine::TypeRegistry& r) {
  // The three starting positions are not registered, because Start reads them from the placed
  // objects.
  r.type<Joe21>("Joe21")
      .field("skelAudio", &Joe21::skelAudio)
      .field("mummyAudio", &Joe21::mummyAudio)
      .field("fireballDisappearAudio", &Joe21::fireballDisappearAudio)
      .field("fireballAppearAudio", &Joe21::fireballAppearAudio)
      .field("monsterDieAudio", &Joe21::monsterDieAudio)
      .field("joe", &Joe21::joe)
      .field("dog", &Joe21::dog)
      .field("monster", &Joe21::monster)
      .field("monster2", &Joe21::monster2)
      .field("monster3", &Joe21::monster3)
      .field("skeletonSpawnRate", &Joe21::skeletonSpawnRate)
      .field("skeletonTimer", &Joe21::skeletonTimer)
      .field("skeletonSpeed", &Joe21::skeletonSpeed)
      .field("skeleton", &Joe21::skeleton)
      .field("skeletonDead", &Joe21::skeletonDead)
      .field("mummySpawnRate", &Joe21::mummySpawnRate)
      .field("mummyTimer", &Joe21::mummyTimer)
      .field("mummySpeed", &Joe21::mummySpeed)
      .field("mummy", &Joe21::mummy)
      .field("mummyDead", &Joe21::mummyDead)
      .field("fireballSpeed", &Joe21::fireballSpeed)
      .field("fireballSpawnrate", &Joe21::fireballSpawnrate)
      .field("fireballTimer", &Joe21::fireballTimer)
      .field("fireball", &Joe21::fireball)
      .field("fireballTarget1", &Joe21::fireballTarget1)
      .field("fireballTarget2", &Joe21::fireballTarget2)
      .field("items", &Joe21::items)
      .field("over", &Joe21::over)
      .field("fireballOnMonster", &Joe21::fireballOnMonster)
      .field("resetted", &Joe21::resetted);
  // Only speed comes from the scene; direction, targets and callbacks are given through Init.
  r.type<Joe21_Fireball>("Joe21_Fireball").field("speed", &Joe21_Fireball::speed);
}
