/*
 * Sorts what the rock touches by name and lets the player dodge it. Touching the stick starts the
 * roll and the spin, a guy is knocked over, and Betty restarts the level. Jump runs on her button
 * at any time, independent of the rock. The jump, the roll and the spin share this level as their
 * tween id, so that a hit on Betty can end all three at once.
 */
#include "levels/stories/betty/betty13.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::RotateMode;

void Betty13::Start() {
  if (TriggerEmitter* r = SceneRefs::Need(rock, *this, "rock"))
    r->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Rolled(c); }, this);
  if (ButtonExtended* b = SceneRefs::Need(betty, *this, "betty")) b->onPress().addListener([this] { Jump(); }, this);
}

// Her button is off while she is in the air, so jumps never overlap.
void Betty13::Jump() {
  ButtonExtended* b = betty.get();
  if (!b) return;
  b->interactable = false;
  StorySound::Play(*this, jumpAudio);
  // The height is absolute, not relative. With the default duration of 1 she takes half a second
  // up and half a second down, and the completion runs after both loops.
  engine::tween::anchorPosY(b->transform(), bettyJumpY, bettyJumpDur * 0.5f)
      .setLoops(2, LoopType::Yoyo)
      .setEase(Ease::OutQuart)
      .setId(this)
      .onComplete([this] {
        // She can be tapped again only from here, once she has landed.
        if (ButtonExtended* her = betty.get()) her->interactable = true;
        AudioManager::PlaySnap();
      });
}

void Betty13::Rolled(engine::Collider2D& other) {
  TriggerEmitter* r = rock.get();
  if (!r) return;
  // The rolling sound and the tweens are stopped before the restart, so neither the jump nor the
  // roll goes on after she is hit. The roll's completion would otherwise still be due to call Win.
  if (StoryNames::Is(other, "betty")) {
    StorySound::Own(*this, false);
    engine::tween::TweenSystem::of(context()).kill(this);
    Res(0);
  } else if (StoryNames::Has(other, "guy")) {
    StorySound::Play(*this, hitAudio);
    // With his collider off, a guy is hit once, even if he falls back across the rock.
    other.setEnabled(false);
    engine::Transform& guy = other.transform();
    // The hop up to 75 and back takes one second in all, the same as the quarter turn beside it.
    engine::tween::anchorPosY(guy, 75, 0.5f).setLoops(2, LoopType::Yoyo);
    engine::tween::rotate(guy, {0, 0, 90}, 1, RotateMode::WorldAxisAdd);
  } else if (StoryNames::Is(other, "dal")) {
    StorySound::Own(*this, true);  // the rolling sound
    engine::Transform& t = r->transform();
    t.setAsLastSibling();
    // The stick's collider goes off so that touching it again cannot start a second roll and spin.
    other.setEnabled(false);
    // Without a target the rock spins on the spot and no win comes.
    if (engine::GameObject* target = SceneRefs::Need(rockTarget, *this, "rockTarget"))
      engine::tween::anchorPos(t, target->transform().anchoredPosition(), rocKSpeed)
          .setSpeedBased()
          .setEase(Ease::Linear)
          .setId(this)
          .onComplete([this] { Win(nullptr, 0); });
    // Loops without end and moves nothing; the travel is the tween above. Reaching the target does
    // not stop it, while the hit on Betty does.
    engine::tween::rotate(t, {0, 0, 360}, rockRotateDur, RotateMode::WorldAxisAdd)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Restart)
        .setId(this);
  }
}

void register_betty13(engine::TypeRegistry& r) {
  r.type<Betty13>("Betty13")
      .base<LevelBase>()
      .field("hitAudio", &Betty13::hitAudio)
      .field("jumpAudio", &Betty13::jumpAudio)
      .field("betty", &Betty13::betty)
      .field("bettyJumpDur", &Betty13::bettyJumpDur)
      .field("bettyJumpY", &Betty13::bettyJumpY)
      .field("rock", &Betty13::rock)
      .field("rockTarget", &Betty13::rockTarget)
      .field("rocKSpeed", &Betty13::rocKSpeed)
      .field("rockRotateDur", &Betty13::rockRotateDur);
}
