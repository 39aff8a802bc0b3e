/*
 * Starts a delayed win once the held wallet has been swiped far enough in the right direction.
 * Start hands walletHolding and walletStartVec to WireHold, and Update reads both each frame to
 * measure the swipe. The first swipe that passes sets over, plays "anim" and queues the win effect
 * and the laugh.
 */
#include "levels/main/1xx/level126.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

engine::Vec2 Level126::walletHoldVector() const { return LevelMechanisms::PointerViewport() - walletStartVec; }

void Level126::Start() {
  if (ButtonExtended* wallet = SceneRefs::Need(walletBtn, *this, "walletBtn"))
    LevelMechanisms::WireHold(*this, *wallet, walletHolding, walletStartVec);
}

void Level126::Update() {
  if (over || !walletHolding) return;
  // A swipe straight to the right is 90 degrees and passes if it is long enough; straight up (0)
  // or straight down (180) lies outside 45 to 135.
  if (!LevelMechanisms::DragAngleHolds(walletHoldVector(), kAngleMin, kAngleMax, kMinLength)) return;
  // Set before the 1.5 s wait, because the wallet may still be held and later frames would queue
  // the win again.
  over = true;
  if (auto* animator = getComponent<engine::Animator>()) animator->play("anim");
  ExtensionMethods::WaitAndDo(this, kWinDelay, [this] {
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
    PlayLevelClip(*this, gulmeSes);
  });
}

void Level126::ChangeBoySprite() {
  engine::Image* head = SceneRefs::Need(boyHead, *this, "boyHead");
  if (!head) return;
  head->setSprite(Strings::curLang() == Language::IN ? boyHappySprite_IN.name : boyHappySprite.name);
}

void register_level126(engine::TypeRegistry& r) {
  r.type<Level126>("Level126")
      .field("boyHead", &Level126::boyHead)
      .field("boyHappySprite", &Level126::boyHappySprite)
      .field("boyHappySprite_IN", &Level126::boyHappySprite_IN)
      .field("gulmeSes", &Level126::gulmeSes)
      .field("walletBtn", &Level126::walletBtn)
      .field("walletHolding", &Level126::walletHolding)
      .field("walletStartVec", &Level126::walletStartVec)
      .field("over", &Level126::over)
      .method("ChangeBoySprite", &Level126::ChangeBoySprite);
}
