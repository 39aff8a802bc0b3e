/*
 * Loads, aims and fires a cannon. BallEntered loads it by showing the ball's image, Update locks
 * the barrel once it is raised far enough, and TorchEntered lights the fuse if the ball is in.
 * Fire then sends the same ball image either past the target, with a restart, or to the target,
 * where Hit ends the level with a win. Loading and aiming may come in either order, since each
 * leaves its own mark: the image's enabled state and isSnapped.
 */
#include "levels/stories/captain_mary/captain_mary4.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary4::Start() {
  if (TriggerEmitter* b = SceneRefs::Need(ballMoving, *this, "ballMoving"))
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BallEntered(c); }, this);
  if (TriggerEmitter* t = SceneRefs::Need(torch, *this, "torch"))
    t->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { TorchEntered(c); }, this);
}

void CaptainMary4::Update() {
  RotateableItem* barrel = cannon.get();
  // Polled each frame until the angle reaches kRaised; isSnapped then makes the snap happen once.
  if (isSnapped || !barrel || barrel->angle < kRaised) return;
  isSnapped = true;
  AudioManager::PlaySnap();
  // Turning off the barrel's component fixes the aim, so the player can't lower it again.
  barrel->setEnabled(false);
}

void CaptainMary4::BallEntered(engine::Collider2D& other) {
  engine::Image* loaded = ball.get();
  TriggerEmitter* loose = ballMoving.get();
  // Only the image's own object counts as the breech. That object has to be active while its image
  // is still disabled, or there would be nothing to touch.
  if (!loaded || !loose || &other.gameObject() != &loaded->gameObject()) return;
  AudioManager::PlaySnap();
  loose->gameObject().setActive(false);
  loaded->setEnabled(true);
}

void CaptainMary4::TorchEntered(engine::Collider2D& other) {
  engine::Image* loaded = ball.get();
  TriggerEmitter* t = torch.get();
  // The ball's enabled image is the sign that the cannon is loaded; a torch held to an empty
  // cannon does nothing and can be tried again.
  if (!StoryNames::Is(other, "trig") || !loaded || !loaded->enabled() || !t) return;
  // Switched off as the fuse is lit, so that the torch doesn't light a second one.
  t->setEnabled(false);
  if (engine::GameObject* f = SceneRefs::Need(fire, *this, "fire")) f->setActive(true);
  ExtensionMethods::WaitAndDo(this, kFuseSeconds, [this] { Fire(); });
}

void CaptainMary4::Fire() {
  if (engine::GameObject* f = fire.get()) f->setActive(false);
  // An unsnapped barrel is still free to turn until now. Aim is judged here and not when the torch
  // touches, so raising it during the fuse still gives a hit.
  if (RotateableItem* barrel = cannon.get()) barrel->setEnabled(false);
  StorySound::Play(*this, flyAudio);
  engine::Image* shot = ball.get();
  if (!shot) return;
  engine::Transform& t = shot->transform();
  if (!isSnapped) {
    // A miss flies relative to where the ball is, along its own right axis, and the restart comes
    // after 2 seconds whether or not the flight has ended.
    engine::tween::move(t, t.right() * kMissRange, ballSpeed)
        .setRelative()
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .setTarget(this);
    Res(2);
    return;
  }
  engine::GameObject* aim = SceneRefs::Need(ballTarget, *this, "ballTarget");
  if (!aim) return;
  // Speed-based, so the flight time grows with the distance, and Hit waits for the arrival.
  engine::tween::move(t, aim->transform().position(), ballSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setTarget(this)
      .onComplete([this] { Hit(); });
}

void CaptainMary4::Hit() {
  if (engine::Image* shot = ball.get()) shot->gameObject().setActive(false);
  StorySound::Play(*this, expAudio);
  if (engine::GameObject* e = SceneRefs::Need(exp, *this, "exp")) e->setActive(true);
  // Tweens with the id "pirate" are stopped first, or one still turning him would work against the
  // fall to -45 degrees.
  engine::tween::TweenSystem::of(context()).kill("pirate");
  if (engine::GameObject* p = SceneRefs::Need(pirate, *this, "pirate"))
    engine::tween::rotate(p->transform(), {0, 0, -45}, 0.5f).setTarget(this);
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
  Win(nullptr, 2);
}

// With isSnapped registered, a scene can start with the barrel already counted as aimed.
void register_captain_mary4(engine::TypeRegistry& r) {
  r.type<CaptainMary4>("CaptainMary4")
      .base<LevelBase>()
      .field("expAudio", &CaptainMary4::expAudio)
      .field("flyAudio", &CaptainMary4::flyAudio)
      .field("torch", &CaptainMary4::torch)
      .field("fire", &CaptainMary4::fire)
      .field("cannon", &CaptainMary4::cannon)
      .field("ball", &CaptainMary4::ball)
      .field("ballTarget", &CaptainMary4::ballTarget)
      .field("exp", &CaptainMary4::exp)
      .field("pirate", &CaptainMary4::pirate)
      .field("isSnapped", &CaptainMary4::isSnapped)
      .field("face1", &CaptainMary4::face1)
      .field("face2", &CaptainMary4::face2)
      .field("ballSpeed", &CaptainMary4::ballSpeed)
      .field("ballMoving", &CaptainMary4::ballMoving);
}
