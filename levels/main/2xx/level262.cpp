/*
 * Leads through a fixed chain of drags: the hammer's blow dazes the wizard and brings out the
 * star, and the star's release wins. Start wires all of it at once, including the star that Hit
 * activates later, so no listener is added twice. The branch stands apart from the chain and just
 * glides back when let go.
 */
#include "levels/main/2xx/level262.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level262::Start() {
  if (DraggableItem* branch = SceneRefs::Need(dal, *this, "dal"))
    dalPos = LevelDrops::GlideBack(*this, *branch, kBranchBack);
  if (TriggerEmitter* h = LevelDrops::OnEnter(hammer, *this, "hammer", [this](engine::Collider2D&) { Hit(); })) {
    if (DraggableItem* item = LevelDrops::ItemOf(*h, *this)) {
      engine::Transform* t = &h->transform();
      // Drawn last among its siblings, the dragged hammer lies over them.
      item->DragStartedEvent.addListener([t] { t->setAsLastSibling(); }, this);
    }
  }
  if (DraggableItem* s = SceneRefs::Need(star, *this, "star")) {
    s->DragStartedEvent.addListener([this] { StarTaken(); }, this);
    LevelDrops::WireRaise(*this, *s, startMinPos, "startMinPos", [this] { StarReleased(); });
  }
}

void Level262::Hit() {
  // Two sounds for one blow: ses1 is heard at once and ses follows after kSesAfter.
  PlayLevelClipAfter(*this, ses, kSesAfter);
  PlayLevelClip(*this, ses1);
  // One blow: the hammer meets nothing more.
  if (TriggerEmitter* h = hammer.get()) h->setEnabled(false);
  if (engine::Image* w = SceneRefs::Need(wiz, *this, "wiz")) w->setSprite(wizDizzySprite.name);
  if (engine::Image* fx = SceneRefs::Need(dizzyFx, *this, "dizzyFx")) fx->gameObject().setActive(true);
  // The star is switched on only here, which keeps the player from dragging it before the blow.
  if (DraggableItem* s = star.get()) s->gameObject().setActive(true);
}

void Level262::StarTaken() {
  // White is the neutral tint, so the star shows in its own colours once picked up, while the
  // dizzy picture changes to the one without it. Picking it up again sets the same values and
  // changes nothing.
  if (DraggableItem* s = star.get())
    if (auto* image = s->gameObject().getComponent<engine::Image>()) image->setColor(engine::Color::white());
  if (engine::Image* fx = dizzyFx.get()) fx->setSprite(dizzyFxEmptySprite.name);
}

void Level262::StarReleased() {
  if (engine::GameObject* shooting = SceneRefs::Need(starSwiped, *this, "starSwiped")) shooting->setActive(true);
  LevelEffects::FadeWhite(horseSadEye, 0, kFade);
  // The list holds pointers, so the two handles are not copied. Both pictures fade to full alpha
  // while the sad eye fades to 0 over the same time, which makes the eyes cross-fade.
  for (const auto* shown : {&horseHappyEye, &princess}) LevelEffects::FadeWhite(*shown, 1, kFade);
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level262(engine::TypeRegistry& r) {
  r.type<Level262>("Level262")
      .field("ses1", &Level262::ses1)
      .field("ses", &Level262::ses)
      .field("princess", &Level262::princess)
      .field("hammer", &Level262::hammer)
      .field("wiz", &Level262::wiz)
      .field("wizDizzySprite", &Level262::wizDizzySprite)
      .field("dizzyFx", &Level262::dizzyFx)
      .field("dizzyFxEmptySprite", &Level262::dizzyFxEmptySprite)
      .field("star", &Level262::star)
      .field("startMinPos", &Level262::startMinPos)
      .field("starSwiped", &Level262::starSwiped)
      .field("horseSadEye", &Level262::horseSadEye)
      .field("horseHappyEye", &Level262::horseHappyEye)
      .field("backWing", &Level262::backWing)
      .field("frontWing", &Level262::frontWing)
      .field("dal", &Level262::dal);
}
