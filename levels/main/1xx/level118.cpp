/*
 * Runs a level in two steps. The press of a button plays a sound and an animation, and the first
 * trigger contact of the soup schedules the win. No flag links the steps: the soup is listened to
 * from Start on, so only the scene's layout keeps it from its target before the press.
 */
#include "levels/main/1xx/level118.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level118::Start() {
  if (auto* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { press(); }, this);
  TriggerEmitter* s = SceneRefs::Need(soup, *this, "soup");
  if (!s) return;
  if (auto* drag = s->getComponent<DraggableItem>())
    LevelMechanisms::HideFirstChildWhileDragged(*this, *drag);
  else
    engine::logError("{}: the soup needs a DraggableItem beside its TriggerEmitter", name());
  // The collider is ignored, so whatever the soup enters counts as its target.
  s->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { delivered(); }, this);
}

void Level118::press() {
  PlayLevelClip(*this, civiSokmeSound);
  // Switched off with the first press, so that the sound and "anim" are not started over.
  if (auto* b = btn.get()) b->setEnabled(false);
  if (auto* animator = getComponent<engine::Animator>())
    animator->play("anim");
  else
    engine::logError("{}: no animator to play 'anim' on", name());
}

void Level118::delivered() {
  // The soup may enter a trigger again during the wait below; only the first entry may schedule a
  // win.
  if (delivered_) return;
  delivered_ = true;
  if (TriggerEmitter* s = soup.get())
    if (auto* drag = s->getComponent<DraggableItem>()) drag->Disable();
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void Level118::BardakSes() { PlayLevelClip(*this, bardakAudio); }

void register_level118(engine::TypeRegistry& r) {
  r.type<Level118>("Level118")
      .field("civiSokmeSound", &Level118::civiSokmeSound)
      .field("soup", &Level118::soup)
      .field("btn", &Level118::btn)
      .field("bardakAudio", &Level118::bardakAudio)
      .method("BardakSes", &Level118::BardakSes);
}
