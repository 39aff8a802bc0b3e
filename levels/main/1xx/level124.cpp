/*
 * Decides whether a dragged hand is bitten or reaches the wallet. Pressing either jaw button makes
 * the crocodile harmless by switching its collider off and the wallet's on, and letting go of the
 * last one reverses this. The hand's trigger then reports which collider it met. A bite sets lost
 * until Res has put everything back, while reaching the wallet sets over for good, and each flag
 * shuts out the other outcome.
 */
#include "levels/main/1xx/level124.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

void Level124::Start() {
  if (TriggerEmitter* emitter = LevelDrops::OnEnter(hand, *this, "hand", [this](engine::Collider2D& other) {
        HandEntered(other);
      })) {
    handStarPos = emitter->transform().position().xy();
    // A drag assigned by the scene is kept; otherwise the one on the hand's own object is used.
    if (!handDrag.get()) handDrag = engine::Handle<DraggableItem>(LevelDrops::ItemOf(*emitter, *this));
  }
  if (ButtonExtended* b = SceneRefs::Need(crocBtn1, *this, "crocBtn1")) {
    b->onPress().addListener([this] { Hold(btn1Pressing); }, this);
    // Each button passes its own flag first and the other's second, so that Let can tell whether a
    // jaw is still held.
    b->onRelease().addListener([this] { Let(btn1Pressing, btn2Pressing); }, this);
  }
  if (ButtonExtended* b = SceneRefs::Need(crocBtn2, *this, "crocBtn2")) {
    b->onPress().addListener([this] { Hold(btn2Pressing); }, this);
    b->onRelease().addListener([this] { Let(btn2Pressing, btn1Pressing); }, this);
  }
  SceneRefs::Need(wallet, *this, "wallet");
  SceneRefs::Need(croc, *this, "croc");
}

void Level124::Hold(bool& pressing) {
  pressing = true;
  SetHarmless(true);
}

void Level124::Let(bool& pressing, const bool& other) {
  // After the win the colliders stay as they are, even when the finger leaves the jaw.
  if (over) return;
  pressing = false;
  // With both jaws held, letting go of the first changes nothing; letting go of the second makes
  // the crocodile dangerous again.
  if (!other) SetHarmless(false);
}

// The two colliders are switched in opposite directions, so the wallet can be touched only while
// the crocodile is held.
void Level124::SetHarmless(bool harmless) {
  if (engine::Image* c = croc.get())
    if (auto* zone = c->getComponent<engine::Collider2D>()) zone->setEnabled(!harmless);
  if (engine::BoxCollider2D* w = wallet.get()) w->setEnabled(harmless);
}

void Level124::HandEntered(engine::Collider2D& other) {
  // One bite at a time: the zone switched off and on again while bitten
  // would bite the hand lying in it once more.
  if (LevelDrops::Tagged(other, "Enemy") && !over && !lost) {
    lost = true;
    // The bitten hand cannot be dragged on while the wrong effect is pending; Res enables it
    // again.
    if (DraggableItem* d = handDrag.get()) d->setEnabled(false);
    if (engine::Image* c = croc.get()) c->setSprite(crocClose.name);
    if (auto* source = getComponent<engine::AudioSource>()) source->play();
    LevelEffects::WrongAfter(*this, kBiteDelay, [this] { Res(); });
    return;
  }
  if (LevelDrops::Tagged(other, "Player") && !lost && !over) {
    over = true;
    if (DraggableItem* d = handDrag.get()) d->setEnabled(false);
    LevelEffects::WinAfter(*this, kWinDelay);
  }
}

void Level124::Res() {
  lost = false;
  // Both holds are forgotten, even if a finger is still down, so a jaw has to be pressed anew to
  // count.
  btn1Pressing = false;
  btn2Pressing = false;
  if (DraggableItem* d = handDrag.get()) {
    d->setEnabled(true);
    LevelDrops::ForceRelease(d);
    LevelDrops::PutAt(d->transform(), handStarPos);
  }
  if (engine::Image* c = croc.get()) c->setSprite(crocOpen.name);
  // Comes after the hand has been put back: with lost already cleared, a zone switched on around
  // the hand could bite it again.
  SetHarmless(false);
}

void register_level124(engine::TypeRegistry& r) {
  r.type<Level124>("Level124")
      .field("hand", &Level124::hand)
      .field("wallet", &Level124::wallet)
      .field("crocBtn1", &Level124::crocBtn1)
      .field("crocBtn2", &Level124::crocBtn2)
      .field("croc", &Level124::croc)
      .field("crocOpen", &Level124::crocOpen)
      .field("crocClose", &Level124::crocClose)
      .field("handDrag", &Level124::handDrag)
      .field("handStarPos", &Level124::handStarPos)
      .field("btn1Pressing", &Level124::btn1Pressing)
      .field("btn2Pressing", &Level124::btn2Pressing)
      .field("over", &Level124::over)
      .field("lost", &Level124::lost)
      .method("Res", &Level124::Res);
}
