/*
 * Runs the sea fight from two inputs: a press on the cannon steps the aim, and a ball's trigger
 * fires along the aim of that moment. cannonDir links them, picking both the barrel angle and the
 * shot vector. A left shot goes on to Hit, which moves the ship or ends the level; the others are
 * undone by a timer that restores the ball's drag, parent and place.
 */
#include "levels/stories/captain_mary/captain_mary6.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/captain_mary/shared/captain_mary_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// Both tables are indexed by cannonDir and must keep the same order: up, right, left.
constexpr float kAngles[] = {0, -90, 90};
const engine::Vec2 kShots[] = {{0, CaptainMary6::kRange}, {CaptainMary6::kRange, 0}, {-CaptainMary6::kRange, 0}};

}  // namespace

void CaptainMary6::Start() {
  if (ButtonExtended* c = SceneRefs::Need(cannon, *this, "cannon")) {
    cannonColl = c->gameObject().getComponent<engine::Collider2D>();
    c->onPress().addListener([this] { Turn(); }, this);
  }
  // ballPoses is also a scene field, so it is emptied first; an unset ball still gets a zero
  // entry, which keeps ballPoses[i] matched to balls[i].
  ballPoses.clear();
  for (size_t i = 0; i < balls.size(); ++i) {
    TriggerEmitter* b = SceneRefs::Need(balls[i], *this, "balls");
    ballPoses.push_back(b ? b->transform().anchoredPosition() : engine::Vec2{});
    if (b) b->OnTriggerEnter2d.addListener([this, i](engine::Collider2D& c) { BallEntered(i, c); }, this);
  }
}

// The direction advances at once, 0 to 1 to 2 and back to 0, while the barrel takes half a second
// to follow. Press and collider stay off for that time, so that no ball fires from a barrel that
// hasn't reached its angle.
void CaptainMary6::Turn() {
  ButtonExtended* c = cannon.get();
  if (!c) return;
  c->interactable = false;
  if (engine::Collider2D* coll = cannonColl.get()) coll->setEnabled(false);
  cannonDir = (cannonDir + 1) % 3;
  engine::tween::rotate(c->transform(), {0, 0, kAngles[cannonDir]}, kTurnSeconds)
      .setEase(engine::tween::Ease::OutBack)
      .setTarget(this);
  ExtensionMethods::WaitAndDo(this, kTurnSeconds, [this] {
    if (ButtonExtended* b = cannon.get()) b->interactable = true;
    if (engine::Collider2D* coll = cannonColl.get()) coll->setEnabled(true);
  });
}

void CaptainMary6::Blast() {
  engine::GameObject* muzzle = ballPos.get();
  if (!muzzle) return;
  if (engine::GameObject* blast = CaptainMaryPieces::Make(*this, expPrefab, muzzle->transform().position()))
    blast->transform().setLocalScale({0.85f, 0.85f, 0.85f});
}

void CaptainMary6::BallEntered(size_t i, engine::Collider2D& other) {
  TriggerEmitter* b = balls[i].get();
  engine::GameObject* muzzle = ballPos.get();
  if (over || !b || !muzzle || !StoryNames::Is(other, "cannon")) return;
  Blast();
  StorySound::Play(*this, expAudio);
  b->setEnabled(false);
  engine::Transform& t = b->transform();
  t.setPosition(muzzle->transform().position());
  // The parent must be read before the ball moves under the level, because it is where a miss
  // returns the ball.
  engine::Transform* pile = t.parent();
  t.setParent(&transform());
  DraggableItem* drag = b->gameObject().getComponent<DraggableItem>();
  if (drag) drag->Disable();
  const int dir = cannonDir;
  engine::tween::TweenRef shot = engine::tween::anchorPos(t, kShots[dir], kShotSpeed)
                                     .setRelative()
                                     .setSpeedBased()
                                     .setEase(engine::tween::Ease::Linear)
                                     .setTarget(this);
  if (dir == 2) {
    Hit();
    return;
  }
  engine::Handle<TriggerEmitter> ball = balls[i];
  engine::Handle<engine::GameObject> home(pile ? &pile->gameObject() : nullptr);
  // The shot is killed first, since its 5000 units at 400 per second would take 12.5 s and go on
  // moving the ball. The parent comes back before the anchored position, which is measured
  // relative to it.
  ExtensionMethods::WaitAndDo(this, kBackSeconds, [this, shot, ball, home, i] {
    shot.kill();
    TriggerEmitter* e = ball.get();
    if (!e) return;
    e->setEnabled(true);
    if (DraggableItem* d = e->gameObject().getComponent<DraggableItem>()) d->Enable();
    if (engine::GameObject* h = home.get()) e->transform().setParent(&h->transform(), false);
    e->transform().setAnchoredPosition(ballPoses[i]);
  });
}

// The first two hits push the ship to x 50 and then 150; the third finds count at 2, leaves it
// there and sends the ship off at 350 units per second.
void CaptainMary6::Hit() {
  engine::GameObject* enemy = SceneRefs::Need(ship, *this, "ship");
  if (!enemy) return;
  engine::Transform& t = enemy->transform();
  if (count < 2) {
    engine::tween::anchorPos(t, {count == 0 ? 50.f : 150.f, 426}, 0.5f).setTarget(this);
    ++count;
    return;
  }
  StorySound::Play(*this, finalAudio);
  over = true;
  engine::tween::anchorPos(t, {kRange, 426}, 350).setSpeedBased().setEase(engine::tween::Ease::Linear).setTarget(this);
  Win(nullptr, 1.5f);
}

void register_captain_mary6(engine::TypeRegistry& r) {
  r.type<CaptainMary6>("CaptainMary6")
      .base<LevelBase>()
      .field("finalAudio", &CaptainMary6::finalAudio)
      .field("expAudio", &CaptainMary6::expAudio)
      .field("balls", &CaptainMary6::balls)
      .field("ballPoses", &CaptainMary6::ballPoses)
      .field("cannon", &CaptainMary6::cannon)
      .field("cannonDir", &CaptainMary6::cannonDir)
      .field("ship", &CaptainMary6::ship)
      .field("cannonColl", &CaptainMary6::cannonColl)
      .field("ballPos", &CaptainMary6::ballPos)
      .field("expPrefab", &CaptainMary6::expPrefab)
      .field("count", &CaptainMary6::count);
}
