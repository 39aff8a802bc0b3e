/*
 * Turns two arm rotations and one trigger contact into a pose, then lets a timer judge it. Update
 * switches an arm's component off at its lock angle, and that enabled flag is what Stays reads to
 * know the arm is done. Stays swaps the smith object for the posed one, and GuysCome, started by
 * the timer from Start, looks at whether the smith object is still active when the first henchman
 * arrives.
 */
#include "levels/stories/smith_joe/smith_joe7.h"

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
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe7::Start() {
  if (TriggerEmitter* s = SceneRefs::Need(smith, *this, "smith"))
    s->OnTriggerStay2d.addListener([this](engine::Collider2D& c) { Stays(c); }, this);
  ExtensionMethods::WaitAndDo(this, kComeAfter, [this] { GuysCome(); });
}

void SmithJoe7::Update() {
  // A locked arm is switched off, so it cannot be turned back.
  RotateableItem* r = armR.get();
  // The enabled test makes the lock and its sound happen once: an angle of 86 passes 85, the arm
  // is set to 90, and the next frame skips it.
  if (r && r->enabled() && r->angle >= kRightLock) {
    r->setEnabled(false);
    r->transform().setEulerAngles({0, 0, kRightPose});
    AudioManager::PlaySnap();
  }
  RotateableItem* l = armL.get();
  // The left arm turns the negative way, so the comparison is reversed: -21 is past -20 and the
  // arm is set to -25.
  if (l && l->enabled() && l->angle <= kLeftLock) {
    l->setEnabled(false);
    l->transform().setEulerAngles({0, 0, kLeftPose});
    AudioManager::PlaySnap();
  }
}

void SmithJoe7::Stays(engine::Collider2D& other) {
  RotateableItem* r = armR.get();
  RotateableItem* l = armL.get();
  TriggerEmitter* s = smith.get();
  engine::GameObject* posed = SceneRefs::Need(smithSnapped, *this, "smithSnapped");
  // Listening to stay events rather than enter lets the swap happen when the second arm locks
  // while he is already on his spot.
  if (!StoryNames::Is(other, "trig") || !r || !l || !s || !posed || r->enabled() || l->enabled()) return;
  AudioManager::PlaySnap();
  ExtensionMethods::ReplaceWith(s->gameObject(), *posed);
  StorySound::Play(*this, snapAudio);
}

void SmithJoe7::GuysCome() {
  StorySound::Play(*this, guysComeAudio);
  for (std::size_t i = 0; i < badGuys.size() && i < badGuysTargets.size(); ++i) {
    engine::GameObject* guy = badGuys[i].get();
    engine::GameObject* to = badGuysTargets[i].get();
    if (!guy || !to) continue;
    // The walk lasts 2 whatever the distance, so the check falls at 8 + 2 = 10 after Start and a
    // pose struck during the walk still counts.
    auto& walk = engine::tween::anchorPos(guy->transform(), to->transform().anchoredPosition(), 2)
                     .setEase(engine::tween::Ease::Linear)
                     .setTarget(this);
    // Entry 0 alone carries the outcome, so its henchman and its target must both be set for this
    // walk to end the level.
    if (i != 0) continue;
    // The first one to arrive decides.
    walk.onComplete([this] {
      TriggerEmitter* s = smith.get();
      if (s && s->gameObject().activeSelf())
        Res(1);
      else
        Win();
    });
  }
}

void register_smith_joe7(engine::TypeRegistry& r) {
  r.type<SmithJoe7>("SmithJoe7")
      .base<LevelBase>()
      .field("snapAudio", &SmithJoe7::snapAudio)
      .field("guysComeAudio", &SmithJoe7::guysComeAudio)
      .field("armR", &SmithJoe7::armR)
      .field("armL", &SmithJoe7::armL)
      .field("smith", &SmithJoe7::smith)
      .field("smithSnapped", &SmithJoe7::smithSnapped)
      .field("badGuys", &SmithJoe7::badGuys)
      .field("badGuysTargets", &SmithJoe7::badGuysTargets);
}
