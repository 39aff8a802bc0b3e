/*
 * Runs the stove puzzle on a timer that counts only while the can's trigger reports contact.
 * LightStove enables the hot zone, the trigger listeners raise and lower triggerStaying, and
 * Update adds frame time to curBurnDur while that flag is up. Reaching maxBurnDur leads to Heated,
 * which sets over, sends the mouse to the cat's mouth and then wins. The meow loop runs beside all
 * this and shares only over with it.
 */
#include "levels/main/0xx/level80.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/time/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level80::Start() {
  SceneRefs::OnClick(ocakBtn, *this, "ocakBtn", [this](engine::Button&) { LightStove(); });
  if (TriggerEmitter* t = SceneRefs::Need(canTrigger, *this, "canTrigger")) {
    // The flag stays up until the exit event, so Update also counts the time of frames in which no
    // physics step ran.
    t->OnTriggerStay2d.addListener([this](engine::Collider2D&) { triggerStaying = true; }, this);
    t->OnTriggerExit2d.addListener([this](engine::Collider2D&) { StopHeating(); }, this);
  }
  Miyavla();
}

void Level80::LightStove() {
  engine::Button* button = ocakBtn.get();
  if (!button) return;
  // The stove can be lit once; nothing here makes the button interactable again or turns the zone
  // off.
  button->setInteractable(false);
  if (auto* zone = SceneRefs::Need(ocakTrigger, *this, "ocakTrigger")) zone->setEnabled(true);
  if (auto* stove = SceneRefs::Need(ocak, *this, "ocak")) stove->setSprite(ocakBurn.name);
  if (auto* source = button->getComponent<engine::AudioSource>()) source->play();
}

// Heating has to happen in one go: with maxBurnDur at 2, a can taken away after 1.5 seconds starts
// again from 0 and gets its first picture back.
void Level80::StopHeating() {
  triggerStaying = false;
  curBurnDur = 0;
  ShowCan(can1);
}

void Level80::Update() {
  if (over || !triggerStaying) return;
  curBurnDur += context().time().deltaTime;
  if (curBurnDur >= maxBurnDur) {
    Heated();
    return;
  }
  engine::Image* picture = can.get();
  // With maxBurnDur at 2 the second picture appears from 1 second on. Comparing sprite names
  // avoids setting the same picture again in each later frame.
  if (curBurnDur >= maxBurnDur * 0.5f && picture && picture->sprite() != can2.name) ShowCan(can2);
}

void Level80::Heated() {
  // Set before anything else, so Update can't call this a second time while the mouse is flying.
  over = true;
  ShowCan(can1);
  // Stops the player from dragging the can or the cat during the ending.
  for (auto* image : {can.get(), cat.get()})
    if (image)
      if (auto* drag = image->getComponent<DraggableItem>()) drag->setEnabled(false);
  if (auto* source = kediAudioSource.get()) source->stop();
  engine::GameObject* m = SceneRefs::Need(mouse, *this, "mouse");
  engine::GameObject* mouth = SceneRefs::Need(catMouth, *this, "catMouth");
  if (!m || !mouth) return;
  m->setActive(true);
  // The cat smiles only when the flight ends, after kMouseFlight, and the win follows kWinDelay
  // later: 1 + 0.5 = 1.5 seconds after the can is heated.
  engine::tween::move(m->transform(), mouth->transform().position(), kMouseFlight).onComplete([this] {
    if (auto* face = cat.get()) face->setSprite(catSmile.name);
    ExtensionMethods::WaitAndDo(this, kWinDelay,
                                [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
  });
}

// Schedules its own next call after each meow. Because over is tested on entry, a call still
// waiting when the can is heated returns without a sound and ends the loop.
void Level80::Miyavla() {
  if (over) return;
  if (engine::Image* face = cat.get())
    if (auto* source = face->getComponent<engine::AudioSource>()) source->play();
  ExtensionMethods::WaitAndDo(this, kMeowEvery, [this] { Miyavla(); });
}

void Level80::ShowCan(const engine::SpriteRef& sprite) {
  if (auto* picture = SceneRefs::Need(can, *this, "can")) picture->setSprite(sprite.name);
}

void register_level80(engine::TypeRegistry& r) {
  r.type<Level80>("Level80")
      .field("ocak", &Level80::ocak)
      .field("ocakTrigger", &Level80::ocakTrigger)
      .field("ocakBurn", &Level80::ocakBurn)
      .field("ocakBtn", &Level80::ocakBtn)
      .field("cat", &Level80::cat)
      .field("catMouth", &Level80::catMouth)
      .field("catSmile", &Level80::catSmile)
      .field("mouse", &Level80::mouse)
      .field("can", &Level80::can)
      .field("can1", &Level80::can1)
      .field("can2", &Level80::can2)
      .field("canTrigger", &Level80::canTrigger)
      .field("kediAudioSource", &Level80::kediAudioSource)
      .field("over", &Level80::over)
      .field("curBurnDur", &Level80::curBurnDur)
      .field("maxBurnDur", &Level80::maxBurnDur)
      .field("triggerStaying", &Level80::triggerStaying);
}
