/*
 * Sends the kid along a three-leg tween sequence and checks the platform's height whenever a gap's
 * trigger reports contact. Go resets the kid through Res and builds the walk, whose completion
 * wins. InGap compares the height with the limit for that gap and calls Fall if it is wrong. Fall
 * ends the walk, drops the kid and, after two delays, calls Go again. The walk and the fall share
 * the id kKid, so one kill by that id ends whichever is running.
 */
#include "levels/main/2xx/level276.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
const char* const kKid = "kid";

void SetCollider(engine::GameObject& g, bool on) {
  if (auto* c = g.getComponent<engine::Collider2D>()) c->setEnabled(on);
}

void Mirror(engine::Transform& t) {
  engine::Vec3 s = t.localScale();
  t.setLocalScale({-s.x, s.y, s.z});
}
}  // namespace

void Level276::Start() {
  std::vector<TriggerEmitter*> gaps = SceneRefs::NeedAll(triggers, *this, "triggers");
  // The captured index matters twice: InGap takes 0 as the first gap and 1 as the second, and Fall
  // uses it to look up the same entry in triggers.
  for (std::size_t i = 0; i < gaps.size(); ++i)
    if (gaps[i])
      gaps[i]->OnTriggerStay2d.addListener([this, i](engine::Collider2D&) { InGap(static_cast<int>(i)); }, this);
  Go();
}

void Level276::LateUpdate() {
  // Only red2 is measured in InGap, for both gaps, so red1 has to follow it each frame to show the
  // height that counts.
  if (engine::GameObject* from = red2.get())
    if (engine::GameObject* to = red1.get()) to->transform().setAnchoredPosition(from->transform().anchoredPosition());
}

void Level276::Footsteps(bool on) {
  auto* steps = getComponent<engine::AudioSource>();
  if (!steps) return;
  if (on)
    steps->play();
  else
    steps->stop();
}

void Level276::Go() {
  // Must come before the walk is built: it kills tweens with the kid's id and puts the kid at the
  // start of the first leg.
  Res();
  Footsteps(true);
  engine::GameObject* k = SceneRefs::Need(kid, *this, "kid");
  std::vector<engine::GameObject*> poses = SceneRefs::NeedAll(kidPoses, *this, "kidPoses");
  if (!k || poses.size() < 4 || !poses[1] || !poses[2] || !poses[3]) {
    engine::logError("{}: the walk needs the kid and four kidPoses", name());
    return;
  }
  engine::Transform& t = k->transform();
  auto& walk = engine::tween::sequence();
  // Each leg its own second: the whole walk keeps an even pace.
  walk.setId(kKid).setTarget(k).setEase(engine::tween::Ease::Linear);
  walk.append(engine::tween::move(t, poses[1]->transform().position(), kLegSeconds)
                  .setEase(engine::tween::Ease::Linear)
                  .setId(kKid));
  // Each turn flips the sign of x as a leg starts. From the 1.5 set in Res, the second leg runs at
  // -1.5 and the third at 1.5 again.
  walk.append(engine::tween::move(t, poses[2]->transform().position(), kLegSeconds)
                  .setEase(engine::tween::Ease::Linear)
                  .setId(kKid)
                  .onStart([&t] { Mirror(t); }));
  walk.append(engine::tween::move(t, poses[3]->transform().position(), kLegSeconds)
                  .setEase(engine::tween::Ease::Linear)
                  .setId(kKid)
                  .onStart([&t] { Mirror(t); }));
  walk.onComplete([this] {
    Footsteps(false);
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
  });
}

void Level276::Res() {
  engine::tween::TweenSystem::of(context()).kill(kKid);
  engine::GameObject* k = SceneRefs::Need(kid, *this, "kid");
  if (!k) return;
  SetCollider(*k, true);
  if (!kidPoses.empty())
    if (engine::GameObject* start = kidPoses[0].get()) k->transform().setPosition(start->transform().position());
  // Sets the facing outright, since a fall on the second leg leaves x mirrored and the flips of
  // the next walk count on a positive start.
  k->transform().setLocalScale({1.5f, 1.5f, 0});
  k->transform().setAsLastSibling();
}

void Level276::InGap(int index) {
  engine::GameObject* platform = SceneRefs::Need(red2, *this, "red2");
  if (!platform) return;
  float y = platform->transform().anchoredPosition().y;
  // With the default limits, a height of 40 fails at either gap: the first needs 60 or more, the
  // second 5 or less. The platform therefore has to be moved between the two crossings.
  if ((index == 0 && y < platformPosMax) || (index == 1 && y > platformPosMin)) Fall(index);
}

void Level276::Fall(int index) {
  engine::GameObject* k = kid.get();
  if (!k) return;
  // Stay events repeat while the kid overlaps the gap, so its collider goes off to keep one fall
  // from starting more. Res turns it on again.
  SetCollider(*k, false);
  engine::tween::TweenSystem::of(context()).kill(kKid);
  if (TriggerEmitter* gap = triggers[static_cast<std::size_t>(index)].get())
    k->transform().setSiblingIndex(gap->transform().siblingIndex());
  // The speed is in units per second, so the drop is still going when Go runs 1.5 seconds later,
  // after about 600 units. Res then kills it before placing the kid.
  engine::tween::anchorPosY(k->transform(), kFallTo, kFallSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(kKid);
  Footsteps(false);
  PlayLevelClip(*this, fallSound);
  ExtensionMethods::WaitAndDo(this, kWrongDelay, [this] {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject());
    ExtensionMethods::WaitAndDo(this, kRestartDelay, [this] { Go(); });
  });
}

void register_level276(engine::TypeRegistry& r) {
  r.type<Level276>("Level276")
      .field("fallSound", &Level276::fallSound)
      .field("platformPosMin", &Level276::platformPosMin)
      .field("platformPosMax", &Level276::platformPosMax)
      .field("kid", &Level276::kid)
      .field("kidPoses", &Level276::kidPoses)
      .field("red2", &Level276::red2)
      .field("red1", &Level276::red1)
      .field("triggers", &Level276::triggers)
      .method("Go", &Level276::Go)
      .method("Res", &Level276::Res);
}
