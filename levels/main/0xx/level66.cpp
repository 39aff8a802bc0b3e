/*
 * Opens a wallet by a held drag and wins once the open wallet is tapped. Holding the wallet feeds
 * walletHolding and walletStartVec, which Update() checks each frame until the drag fits. That
 * makes the standard button interactable, and its click leads to WalletClicked(), which shows the
 * money and starts the wait for the win.
 */
#include "levels/main/0xx/level66.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

engine::Vec2 Level66::walletHoldVector() const { return LevelMechanisms::PointerViewport() - walletStartVec; }

void Level66::Start() {
  ButtonExtended* wallet = SceneRefs::Need(walletBtn, *this, "walletBtn");
  if (!wallet) return;
  LevelMechanisms::WireHold(*this, *wallet, walletHolding, walletStartVec);
  if (auto* button = wallet->getComponent<engine::Button>())
    button->onClick().addListener([this] { WalletClicked(); }, this);
  else
    engine::logError("{}: the wallet has no standard button", name());
}

void Level66::Update() {
  if (over || !walletHolding) return;
  // A viewport drag of (-0.1, 0.1) points to -45 degrees and is about 0.14 long, so it passes the
  // range -90 to -15 and the minimum of 0.07.
  if (!LevelMechanisms::DragAngleHolds(walletHoldVector(), kAngleMin, kAngleMax, kMinLength)) return;
  // Latched on the first fitting frame; otherwise the animation and sound would start again on
  // each frame of the hold.
  over = true;
  ButtonExtended* wallet = walletBtn.get();
  if (!wallet) return;
  if (auto* button = wallet->getComponent<engine::Button>()) button->setInteractable(true);
  if (auto* animator = wallet->getComponent<engine::Animator>()) animator->play("anim");
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
}

void Level66::WalletClicked() {
  if (auto* money = SceneRefs::Need(newMoneys, *this, "newMoneys")) money->setActive(true);
  if (ButtonExtended* wallet = walletBtn.get()) {
    if (auto* button = wallet->getComponent<engine::Button>()) button->setInteractable(false);
    wallet->gameObject().setActive(false);
  }
  // Started on this component rather than on the wallet, which has just been made inactive.
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void register_level66(engine::TypeRegistry& r) {
  r.type<Level66>("Level66")
      .field("walletBtn", &Level66::walletBtn)
      .field("newMoneys", &Level66::newMoneys)
      .field("walletHolding", &Level66::walletHolding)
      .field("walletStartVec", &Level66::walletStartVec)
      .field("over", &Level66::over);
}
