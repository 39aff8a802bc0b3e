/*
 * Plays a walk that ends in one of two ways. Start sends the walker to the target by tween, and
 * its completion runs AtDoor, which wins; contact with a banana or water runs Trip instead, which
 * kills that tween and ends in Res. Wipe takes water out of her way. The flag over keeps a trip
 * from starting after the door or after an earlier trip.
 */
#include "levels/stories/betty/betty1.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;

void Betty1::Start() {
  TriggerEmitter* walker = SceneRefs::Need(betty, *this, "betty");
  engine::GameObject* target = SceneRefs::Need(bettyTarget, *this, "bettyTarget");
  // Hooked before the early return, so the cloth works even when the walker or the target is
  // missing.
  if (TriggerEmitter* cloth = SceneRefs::Need(bez, *this, "bez"))
    cloth->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Wipe(c); }, this);
  if (!walker || !target) return;
  walker->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Trip(c); }, this);
  engine::tween::anchorPos(walker->transform(), target->transform().anchoredPosition(), speed)
      .setSpeedBased()
      .setEase(Ease::Linear)
      .setId(&walker->gameObject())
      .onComplete([this] { AtDoor(); });
}

void Betty1::AtDoor() {
  Win();
  if (doorClosed && doorOpen) ExtensionMethods::ReplaceWith(*doorClosed, *doorOpen);
  StorySound::Play(*this, doorAudio);
  over = true;
}

void Betty1::Trip(engine::Collider2D& other) {
  if (over || !(StoryNames::Is(other, "banana") || StoryNames::Is(other, "water"))) return;
  TriggerEmitter* walker = betty.get();
  if (!walker) return;
  StorySound::Play(*this, muzAudio);
  over = true;
  engine::GameObject& her = walker->gameObject();
  // Finds the walk by the id Start gave it. Left running, it would work against the throw and
  // could still reach AtDoor.
  engine::tween::TweenSystem::of(context()).kill(&her);
  if (body && body2) ExtensionMethods::ReplaceWith(*body, *body2);
  if (head && head2) ExtensionMethods::ReplaceWith(*head, *head2);
  engine::Transform& t = walker->transform();
  // Both moves are relative: with newY at 125 she rises 125, then drops 250, ending 125 below
  // where she tripped. The two halves take 1 s together, as long as the turn that ends in Res. The
  // value is copied into the lambdas because they run after Trip has returned.
  const float fall = newY;
  engine::tween::anchorPosY(t, fall, 0.5f).setRelative().onComplete([&t, fall] {
    engine::tween::anchorPosY(t, -2 * fall, 0.5f).setRelative();
  });
  engine::tween::rotate(t, {0, 0, 90}, 1, engine::tween::RotateMode::WorldAxisAdd).onComplete([this] { Res(1); });
}

void Betty1::Wipe(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "water")) return;
  StorySound::Play(*this, wipeAudio);
  other.setEnabled(false);  // a shrinking puddle no longer trips her
  // InBack swells the puddle slightly before it shrinks to nothing.
  engine::tween::scale(other.transform(), 0, 0.75f).setEase(Ease::InBack);
}

void register_betty1(engine::TypeRegistry& r) {
  r.type<Betty1>("Betty1")
      .base<LevelBase>()
      .field("muzAudio", &Betty1::muzAudio)
      .field("wipeAudio", &Betty1::wipeAudio)
      .field("doorAudio", &Betty1::doorAudio)
      .field("doorClosed", &Betty1::doorClosed)
      .field("doorOpen", &Betty1::doorOpen)
      .field("speed", &Betty1::speed)
      .field("newY", &Betty1::newY)
      .field("betty", &Betty1::betty)
      .field("body", &Betty1::body)
      .field("body2", &Betty1::body2)
      .field("head", &Betty1::head)
      .field("head2", &Betty1::head2)
      .field("bettyTarget", &Betty1::bettyTarget)
      .field("bez", &Betty1::bez);
}
