/*
 * Leads a puzzle through three steps: opening a box by a drag, lighting a match and touching a
 * balloon with it. Start wires the press on the box and the trigger of the match; Update watches
 * the drag until the box opens and then shows the match. From there MatchTouched takes over and
 * tells the two targets apart by tag. The flags over and isKibritBurning keep the steps in order,
 * and the sounds go through PlayOneShotSound.
 */
#include "levels/main/0xx/level81_other.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

engine::Vec2 Level81_other::kiritKutusuVec() const {
  return LevelMechanisms::PointerViewport() - kibritKutusuStartVec;
}

void Level81_other::Start() {
  // WireHold is given the holding flag and the start vector that Update and kiritKutusuVec read
  // later; no other code here sets them.
  if (ButtonExtended* box = SceneRefs::Need(kibirtKutusu, *this, "kibirtKutusu"))
    LevelMechanisms::WireHold(*this, *box, kibirtKutusuHolding, kibritKutusuStartVec);
  // The listener is added now, though the match is activated only when the box opens.
  if (TriggerEmitter* match = SceneRefs::Need(kibrit, *this, "kibrit"))
    match->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { MatchTouched(other); }, this);
}

void Level81_other::Update() {
  // Once over is set, the drag is no longer looked at, so the box opens a single time.
  if (over || !kibirtKutusuHolding) return;
  // A drag of (-0.1, 0) points to -90 and is 0.1 long, so it opens the box; (-0.05, 0) has the
  // right angle but is too short, and (0, 0.1) points to 0, outside the range.
  if (!LevelMechanisms::DragAngleHolds(kiritKutusuVec(), kAngleMin, kAngleMax, kMinLength)) return;
  over = true;
  if (ButtonExtended* box = kibirtKutusu.get()) box->gameObject().setActive(false);
  PlayOneShotSound(kutuAcmaSound);
  if (engine::Image* picture = SceneRefs::Need(bg, *this, "bg")) picture->setSprite(kibritKutusuOpen.name);
  if (TriggerEmitter* match = kibrit.get()) match->gameObject().setActive(true);
}

// Handles both contacts of the match. Touching the balloon with an unlit match does nothing, and
// the player can still light it and come back.
void Level81_other::MatchTouched(engine::Collider2D& other) {
  TriggerEmitter* match = kibrit.get();
  if (!match) return;
  if (other.gameObject().tag() == "Player") {
    PlayOneShotSound(kibritCakmaSound);
    if (auto* picture = match->getComponent<engine::Image>()) {
      picture->setSprite(kibritBurning.name);
      // The burning picture takes its own size instead of being fitted into the rectangle of the
      // unlit one.
      picture->setNativeSize();
    }
    isKibritBurning = true;
  } else if (other.gameObject().tag() == "Enemy" && isKibritBurning) {
    // Switching off the emitter and its collider keeps a second contact from scheduling another
    // win. The match's object itself stays active.
    match->setEnabled(false);
    if (auto* collider = match->getComponent<engine::Collider2D>()) collider->setEnabled(false);
    if (auto* animator = getComponent<engine::Animator>()) animator->play("anim");
    PlayOneShotSound(topPatlamaSound);
    ExtensionMethods::WaitAndDo(this, kWinDelay,
                                [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
  }
}

// An empty clip reference is skipped, so a sound left unset in the scene costs nothing but the
// sound.
void Level81_other::PlayOneShotSound(const engine::AudioClipRef& sound) {
  if (sound.empty()) return;
  // The map creates a null entry for a new name, and the reference lets the next line store the
  // new source in it. Later calls with that name reuse the source, so the object gets one per clip
  // and not one per play.
  engine::AudioSource*& source = sounds[sound.name];
  if (!source) source = &gameObject().addComponent<engine::AudioSource>();
  source->setClip(engine::AudioSystem::of(context()).clip(sound.name));
  if (GameManager* gm = GameManager::instance()) source->setOutputAudioMixerGroup(gm->soundMixer);
  // Stopping first makes a clip that is still running start from its beginning.
  source->stop();
  source->play();
}

// Registered by name below, so that the animation event can reach it; a rename has to be made in
// both places.
void Level81_other::PlayFareDusme() { PlayOneShotSound(fareSound); }

void register_level81_other(engine::TypeRegistry& r) {
  r.type<Level81_other>("Level81_other")
      .field("fareSound", &Level81_other::fareSound)
      .field("kibritCakmaSound", &Level81_other::kibritCakmaSound)
      .field("kutuAcmaSound", &Level81_other::kutuAcmaSound)
      .field("topPatlamaSound", &Level81_other::topPatlamaSound)
      .field("kibrit", &Level81_other::kibrit)
      .field("kibritBurning", &Level81_other::kibritBurning)
      .field("kibirtKutusu", &Level81_other::kibirtKutusu)
      .field("bg", &Level81_other::bg)
      .field("kibritKutusuOpen", &Level81_other::kibritKutusuOpen)
      .field("kibirtKutusuHolding", &Level81_other::kibirtKutusuHolding)
      .field("kibritKutusuStartVec", &Level81_other::kibritKutusuStartVec)
      .field("over", &Level81_other::over)
      .field("isKibritBurning", &Level81_other::isKibritBurning)
      .method("PlayFareDusme", &Level81_other::PlayFareDusme);
}
