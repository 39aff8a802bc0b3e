/*
 * Lets one flag, isBigged, choose which fight the Go button plays. A contact on the hand sets the
 * flag, and Go reads it once as the fight starts. From there the animation drives the level by
 * calling the public methods: the lost fight passes through Lose and Res, which allows another
 * try, and the won one ends in Win.
 */
#include "levels/main/2xx/level204.h"

#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/own_animator.h"

void Level204::Start() {
  SceneRefs::OnClick(btnGo, *this, "btnGo", [this](engine::Button& b) { Go(b); });
  LevelDrops::OnEnter(hand, *this, "hand", [this](engine::Collider2D& other) {
    // Later contacts are ignored, so one object at most is used up.
    if (isBigged) return;
    PlayLevelClip(*this, snapSound);
    other.gameObject().setActive(false);
    isBigged = true;
    if (engine::GameObject* big = SceneRefs::Need(handBigWait, *this, "handBigWait")) big->setActive(true);
  });
}

void Level204::Go(engine::Button& go) {
  // Stays locked through the fight, and Res is the one place that unlocks it, so Go can't restart
  // an animation midway.
  go.setInteractable(false);
  // Read at the press: a contact made while "anim1" is running doesn't save that fight, but the
  // next Go plays "anim2".
  if (isBigged) {
    if (engine::GameObject* big = handBigWait.get()) big->setActive(false);
    OwnAnimator::Play(*this, "anim2");
  } else {
    OwnAnimator::Play(*this, "anim1");
  }
}

void Level204::PlayHit1() { PlayLevelClip(*this, hitSound1); }
void Level204::PlayHit2() { PlayLevelClip(*this, hitSound2); }
void Level204::Guy1Front() { OwnAnimator::DrawOneLater(guyLeft.get()); }
void Level204::Guy2Front() { OwnAnimator::DrawOneLater(guyRight.get()); }
void Level204::Lose() { LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject()); }
void Level204::Win() { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); }

void Level204::Res() {
  // isBigged is left as it is; only the button is made ready again.
  if (engine::Button* go = SceneRefs::Need(btnGo, *this, "btnGo")) go->setInteractable(true);
}

// Animation events call these methods by the strings given here, so a renamed string needs the
// same change in the clips.
void register_level204(engine::TypeRegistry& r) {
  r.type<Level204>("Level204")
      .field("hitSound1", &Level204::hitSound1)
      .field("hitSound2", &Level204::hitSound2)
      .field("snapSound", &Level204::snapSound)
      .field("btnGo", &Level204::btnGo)
      .field("hand", &Level204::hand)
      .field("handBigWait", &Level204::handBigWait)
      .field("guyLeft", &Level204::guyLeft)
      .field("guyRight", &Level204::guyRight)
      .method("PlayHit1", &Level204::PlayHit1)
      .method("PlayHit2", &Level204::PlayHit2)
      .method("Guy1Front", &Level204::Guy1Front)
      .method("Guy2Front", &Level204::Guy2Front)
      .method("Lose", &Level204::Lose)
      .method("Win", &Level204::Win)
      .method("Res", &Level204::Res);
}
