/*
 * Runs a timed puzzle in which a bomb must be shut in a safe before its fuse burns down.
 * ParcelTapped swaps the parcel for the bomb and starts the spark, whose arrival calls FuseEnds.
 * Meanwhile SafeTapped opens and shuts the safe, hiding the bomb when it is shut in. Much of the
 * state lives in the scene: the safe's sprite tells open from shut, an inactive parcel means the
 * fuse was lit, and an inactive bomb at the end means it is inside.
 */
#include "levels/stories/agent/agent2.h"

#include "core/components/button_extended.h"
#include "core/components/explosion_fx.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Agent2::Start() {
  if (ButtonExtended* p = SceneRefs::Need(package, *this, "package"))
    p->onPress().addListener([this] { ParcelTapped(); }, this);
  if (engine::Image* s = SceneRefs::Need(safe, *this, "safe"))
    if (auto* button = s->gameObject().getComponent<ButtonExtended>())
      button->onPress().addListener([this] { SafeTapped(); }, this);
  if (TriggerEmitter* b = SceneRefs::Need(bomb, *this, "bomb")) {
    // The flag follows the contact in both directions, so shutting the safe after the bomb was
    // dragged away does not catch it.
    b->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "safe")) isTouch = true;
        },
        this);
    b->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "safe")) isTouch = false;
        },
        this);
  }
}

void Agent2::ParcelTapped() {
  ButtonExtended* p = package.get();
  TriggerEmitter* b = SceneRefs::Need(bomb, *this, "bomb");
  engine::GameObject* spark = SceneRefs::Need(fire, *this, "fire");
  engine::GameObject* end = SceneRefs::Need(fireTarget, *this, "fireTarget");
  // Everything the fuse needs is checked before anything changes, so a missing object leaves the
  // parcel closed and not a bomb without a timer.
  if (!p || !b || !spark || !end) return;
  StorySound::Play(*this, unwrapAudio);
  if (faceNormal && faceScared) ExtensionMethods::ReplaceWith(*faceNormal, *faceScared);
  ExtensionMethods::ReplaceWith(p->gameObject(), b->gameObject());
  if (engine::AudioSource* tick = tickAudio.get()) tick->play();
  // This movement is the timer: the level is decided when the spark arrives, after kFuseSeconds.
  // The positions are local, so the spark lands exactly on its target only if both have the same
  // parent.
  engine::tween::localMove(spark->transform(), end->transform().localPosition(), kFuseSeconds)
      .setTarget(this)
      .onComplete([this] { FuseEnds(); });
}

void Agent2::SafeTapped() {
  engine::Image* s = safe.get();
  TriggerEmitter* b = bomb.get();
  if (!s || !b) return;
  // The shown sprite is the only record of the safe's state; anything other than safe1 is treated
  // as open and gets shut.
  if (s->sprite() == safe1.name) {
    StorySound::Play(*this, kasaOpenAudio);
    s->setSprite(safe2.name);
    // A bomb shut in the safe comes back out while the fuse burns.
    if (ButtonExtended* p = package.get(); p && !p->gameObject().activeSelf() && !over)
      b->gameObject().setActive(true);
  } else {
    StorySound::Play(*this, kasaCloseAudio);
    s->setSprite(safe1.name);
    // Hiding the bomb is what puts it inside, and FuseEnds relies on that. A bomb not touching the
    // safe stays visible and will count as outside.
    if (isTouch) b->gameObject().setActive(false);
  }
}

void Agent2::FuseEnds() {
  // Set first, so that opening the safe after the bang no longer brings the bomb back out.
  over = true;
  if (engine::AudioSource* tick = tickAudio.get()) tick->stop();
  TriggerEmitter* b = bomb.get();
  if (b && b->gameObject().activeSelf()) {
    ExplosionFX* fx = SceneRefs::Need(exp, *this, "exp");
    // Without the effect there is no OnExploded to wait for, so the failure is reported directly
    // with the same delay.
    if (!fx) {
      Res(kFailAfter);
      return;
    }
    fx->gameObject().setActive(true);
    b->gameObject().setActive(false);
    StorySound::Play(*this, explodeOutsideAudio);
    // A deactivated object keeps its transform, so the bomb's place can still be read after it was
    // hidden.
    fx->transform().setPosition(b->transform().position());
    // The failure waits for the effect to report its explosion and then another half second, so
    // the player sees what went wrong.
    fx->OnExploded.addListener([this] { Res(kFailAfter); }, this);
    return;
  }
  StorySound::Play(*this, exlodeInsideAudio);
  if (engine::Image* s = safe.get())
    engine::tween::shakeAnchorPos(s->transform(), 0.3f, 25, {.vibrato = 10, .randomness = 90, .snapping = false, .fadeOut = true});
  // Undoes the swap made when the parcel was opened.
  if (faceNormal && faceScared) ExtensionMethods::ReplaceWith(*faceScared, *faceNormal);
  Win();
}

void register_agent2(engine::TypeRegistry& r) {
  r.type<Agent2>("Agent2")
      .base<LevelBase>()
      .field("exlodeInsideAudio", &Agent2::exlodeInsideAudio)
      .field("explodeOutsideAudio", &Agent2::explodeOutsideAudio)
      .field("tickAudio", &Agent2::tickAudio)
      .field("unwrapAudio", &Agent2::unwrapAudio)
      .field("kasaCloseAudio", &Agent2::kasaCloseAudio)
      .field("kasaOpenAudio", &Agent2::kasaOpenAudio)
      .field("package", &Agent2::package)
      .field("bomb", &Agent2::bomb)
      .field("fire", &Agent2::fire)
      .field("fireTarget", &Agent2::fireTarget)
      .field("exp", &Agent2::exp)
      .field("isTouch", &Agent2::isTouch)
      .field("faceNormal", &Agent2::faceNormal)
      .field("faceScared", &Agent2::faceScared)
      .field("safe", &Agent2::safe)
      .field("safe1", &Agent2::safe1)
      .field("safe2", &Agent2::safe2);
}
