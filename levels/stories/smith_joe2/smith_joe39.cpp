/*
 * Plays two independent halves and wins when both have finished, in either order. On the left, the
 * clipper cuts two ropes and the barrel's animation starts with the second cut; on the right, the
 * plug reaching its trigger blows the tank after a delay. Each half sets its own flag when its
 * animation ends and then looks at the other's. The over flag keeps the win from being counted
 * twice.
 */
#include "levels/stories/smith_joe2/smith_joe39.h"

#include <string>

#include "core/audio_manager/audio_manager.h"
#include "core/components/animation_event_emitter.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

void Animate(AnimationEventEmitter* on) {
  if (!on) return;
  // Enabling the animator is what starts the animation, so a scene has to keep it disabled until
  // then.
  if (auto* animator = on->getComponent<engine::Animator>()) animator->setEnabled(true);
}

}  // namespace

void SmithJoe39::Start() {
  if (AnimationEventEmitter* l = SceneRefs::Need(left, *this, "left"))
    l->OnAnimationEvent.addListener(
        [this](const std::string& event) {
          // These strings have to match the event names in the animation.
          if (event == "varilStop") {
            if (engine::AudioSource* rolling = varilAudio.get()) rolling->stop();
          } else if (event == "varilHit") {
            StorySound::Play(*this, varilHitAudio);
          }
        },
        this);
  if (TriggerEmitter* c = SceneRefs::Need(clipper, *this, "clipper"))
    c->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Cut(other); }, this);
  if (TriggerEmitter* p = SceneRefs::Need(plug, *this, "plug"))
    p->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "plugTrig")) Plugged();
        },
        this);
}

// The cut rope pictures double as the record of what is done. Cutting ropeL1 first finds ropeR2
// still inactive, and nothing falls; cutting ropeR1 afterwards finds ropeL2 active, and the barrel
// goes. Colliders with other names are ignored.
void SmithJoe39::Cut(engine::Collider2D& rope) {
  const bool isLeft = StoryNames::Is(rope, "ropeL1");
  if (!isLeft && !StoryNames::Is(rope, "ropeR1")) return;
  engine::GameObject* cut = (isLeft ? ropeL2 : ropeR2).get();
  engine::GameObject* other = (isLeft ? ropeR2 : ropeL2).get();
  if (!cut) return;
  StorySound::Play(*this, ropeAudio);
  ExtensionMethods::ReplaceWith(rope.gameObject(), *cut);
  if (other && other->activeSelf()) BarrelFalls();
}

void SmithJoe39::BarrelFalls() {
  if (engine::AudioSource* rolling = varilAudio.get()) rolling->play();
  AnimationEventEmitter* l = left.get();
  Animate(l);
  if (!l) return;
  ExtensionMethods::AddListenerOnce(l->OnAnimationEnd, [this] {
    // The varilStop event may have stopped the sound already; the end of the animation stops it in
    // any case.
    if (engine::AudioSource* rolling = varilAudio.get()) rolling->stop();
    if (over) return;
    leftDone = true;
    if (rightDone) {
      over = true;
      Win();
    }
  });
}

void SmithJoe39::Plugged() {
  TriggerEmitter* p = plug.get();
  engine::GameObject* in = plugSnapped.get();
  // Both objects are looked up before anything changes, so with one absent the smoke and the plug
  // stay as they are.
  if (!p || !in) return;
  if (engine::GameObject* s = smoke.get()) s->setActive(false);
  AudioManager::PlaySnap();
  ExtensionMethods::ReplaceWith(p->gameObject(), *in);
  ExtensionMethods::WaitAndDo(this, 1.5f, [this] { TankBlows(); });
}

void SmithJoe39::TankBlows() {
  StorySound::Play(*this, tankExpAudio);
  // Kills by a string id, so the tweens meant to stop here have to carry exactly this one.
  engine::tween::TweenSystem::of(context()).kill("tank");
  StorySound::Play(*this, dieAudio, 0.1f);
  AnimationEventEmitter* r = right.get();
  Animate(r);
  if (!r) return;
  // The counterpart of the barrel's end: whichever half finishes second finds the other's flag set
  // and wins.
  ExtensionMethods::AddListenerOnce(r->OnAnimationEnd, [this] {
    if (over) return;
    rightDone = true;
    if (leftDone) {
      Win();
      over = true;
    }
  });
}

// leftDone and rightDone are registered too, so a scene that sets one of them needs just the other
// half for the win.
void register_smith_joe39(engine::TypeRegistry& r) {
  r.type<SmithJoe39>("SmithJoe39")
      .base<LevelBase>()
      .field("dieAudio", &SmithJoe39::dieAudio)
      .field("tankExpAudio", &SmithJoe39::tankExpAudio)
      .field("varilHitAudio", &SmithJoe39::varilHitAudio)
      .field("varilAudio", &SmithJoe39::varilAudio)
      .field("ropeAudio", &SmithJoe39::ropeAudio)
      .field("left", &SmithJoe39::left)
      .field("right", &SmithJoe39::right)
      .field("clipper", &SmithJoe39::clipper)
      .field("ropeL2", &SmithJoe39::ropeL2)
      .field("ropeR2", &SmithJoe39::ropeR2)
      .field("smoke", &SmithJoe39::smoke)
      .field("plug", &SmithJoe39::plug)
      .field("plugSnapped", &SmithJoe39::plugSnapped)
      .field("leftDone", &SmithJoe39::leftDone)
      .field("rightDone", &SmithJoe39::rightDone);
}
