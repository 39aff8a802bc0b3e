/*
 * Lets the player distract the right-hand man and then start the fight, whose outcome hangs on
 * isLookingRight at that tap. LookRight sets the flag and a timer clears it; LateUpdate guards the
 * face in between. Go locks both controls and starts an animation, which drives the rest through
 * the methods registered by name.
 */
#include "levels/main/2xx/level260.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/own_animator.h"

void Level260::Start() {
  if (ButtonExtended* guy = SceneRefs::Need(guyRight, *this, "guyRight")) {
    // Cached because LateUpdate needs it each frame; it stays null if the man or his image is
    // missing, and the face code then does nothing.
    guyRightImage = guy->gameObject().getComponent<engine::Image>();
    guy->onPress().addListener([this] { LookRight(); }, this);
  }
  SceneRefs::OnClick(btnGo, *this, "btnGo", [this](engine::Button& b) { Go(b); });
}

void Level260::SetFace(const engine::SpriteRef& sprite) {
  if (guyRightImage) guyRightImage->setSprite(sprite.name);
}

void Level260::LookRight() {
  // Taps while he looks away do not lengthen the look.
  if (isLookingRight) return;
  PlayLevelClip(*this, blinkSound);
  isLookingRight = true;
  SetFace(guyRightLookingRightSprite);
  ExtensionMethods::WaitAndDo(this, kLookSeconds, [this] {
    isLookingRight = false;
    SetFace(guyRightLookingLeftSprite);
  });
}

void Level260::LateUpdate() {
  // The sprite is compared first, so it is set again only when something else has replaced it.
  if (isLookingRight && guyRightImage && guyRightImage->sprite() != guyRightLookingRightSprite.name)
    SetFace(guyRightLookingRightSprite);
}

void Level260::Go(engine::Button& go) {
  // Both controls are locked so that the fight can neither be started twice nor joined by a new
  // look. Res unlocks them after a lost fight; Win leaves them locked.
  go.setInteractable(false);
  if (ButtonExtended* guy = guyRight.get()) guy->interactable = false;
  // The flag is read once, here: Go 1.9 s after the tap on the man plays "anim2", and after 2.1 s
  // "anim1". A look that ends during the fight no longer changes the choice.
  OwnAnimator::Play(*this, isLookingRight ? "anim2" : "anim1");
}

void Level260::PlayHit1() { PlayLevelClip(*this, hitSound1); }
void Level260::PlayHit2() { PlayLevelClip(*this, hitSound2); }
void Level260::Guy1Front() { OwnAnimator::DrawOneLater(guyLeft.get()); }

void Level260::Guy2Front() {
  if (ButtonExtended* guy = guyRight.get()) OwnAnimator::DrawOneLater(&guy->gameObject());
}

void Level260::Lose() { LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject()); }
void Level260::Win() { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); }

void Level260::Res() {
  if (engine::Button* go = SceneRefs::Need(btnGo, *this, "btnGo")) go->setInteractable(true);
  if (ButtonExtended* guy = guyRight.get()) guy->interactable = true;
}

void register_level260(engine::TypeRegistry& r) {
  // The method names are what the animations call, so renaming one here means changing the
  // animations too.
  r.type<Level260>("Level260")
      .field("blinkSound", &Level260::blinkSound)
      .field("hitSound1", &Level260::hitSound1)
      .field("hitSound2", &Level260::hitSound2)
      .field("btnGo", &Level260::btnGo)
      .field("guyLeft", &Level260::guyLeft)
      .field("guyRight", &Level260::guyRight)
      .field("guyRightLookingLeftSprite", &Level260::guyRightLookingLeftSprite)
      .field("guyRightLookingRightSprite", &Level260::guyRightLookingRightSprite)
      .method("PlayHit1", &Level260::PlayHit1)
      .method("PlayHit2", &Level260::PlayHit2)
      .method("Guy1Front", &Level260::Guy1Front)
      .method("Guy2Front", &Level260::Guy2Front)
      .method("Lose", &Level260::Lose)
      .method("Win", &Level260::Win)
      .method("Res", &Level260::Res);
}
