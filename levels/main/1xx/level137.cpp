/*
 * Sets three cars driving in endless loops and waits for a press on a separate answer button.
 * Start looks up the scene objects, starts the drives and attaches the listeners; a car press
 * leads to CarPressed and the answer press to Answer. The two share over_, which Answer sets so
 * that later car presses do nothing.
 */
#include "levels/main/1xx/level137.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/level_effects.h"

void Level137::Start() {
  engine::GameObject* c = SceneRefs::Need(canvas, *this, "canvas");
  // The 0 is never driven to: without a canvas no car gets a drive, though its press is still
  // wired.
  const float endX = c ? c->transform().rect().width : 0;
  struct Car {
    engine::Handle<engine::GameObject>& car;
    float seconds;
    const char* field;
  };
  // Seconds per crossing differ, so the cars drift apart: after 12 seconds car1 has finished four
  // crossings and car2 three.
  for (const Car& car : {Car{car1, 3, "car1"}, Car{car2, 4, "car2"}, Car{car3, 3.5f, "car3"}}) {
    engine::GameObject* g = SceneRefs::Need(car.car, *this, car.field);
    // A missing car drops out alone; the others are still set up.
    if (!g) continue;
    if (c) Drive(*g, car.seconds, endX);
    if (auto* button = g->getComponent<ButtonExtended>())
      button->onPress().addListener([this, g] { CarPressed(*g); }, this);
    else
      engine::logError("{}: {} has no ButtonExtended", name(), car.field);
  }
  if (ButtonExtended* answer = SceneRefs::Need(btn, *this, "btn"))
    answer->onPress().addListener([this] { Answer(); }, this);
}

// Endless drives, each from the car's start to the canvas's width.
void Level137::Drive(engine::GameObject& car, float seconds, float endX) {
  // A loop count of -1 repeats without end, and Restart jumps back to the start position instead
  // of driving backwards.
  engine::tween::anchorPosX(car.transform(), endX, seconds)
      .setEase(engine::tween::Ease::Linear)
      .setLoops(-1, engine::tween::LoopType::Restart);
}

void Level137::CarPressed(engine::GameObject& car) {
  if (over_) return;  // a car tapped after the win puts no cross beside the tick
  // The effect sits inside the car, so its local scale is set to 1 to keep the size relative to
  // the car.
  if (AutoDestroySelf* shown = LevelEffects::ShowInside(LevelEffects::wrongPrefab(), car))
    shown->transform().setLocalScale({1, 1, 1});
}

void Level137::Answer() {
  ButtonExtended* answer = btn.get();
  engine::GameObject* parent = SceneRefs::Need(canvasUI, *this, "canvasUI");
  if (!answer || !parent) return;
  // Disabled before the effect appears, so that a second press does not win twice.
  answer->setEnabled(false);
  over_ = true;
  LevelEffects::Win(LevelEffects::correctPrefab(), answer->gameObject(), *parent);
}

void register_level137(engine::TypeRegistry& r) {
  r.type<Level137>("Level137")
      .field("btn", &Level137::btn)
      .field("canvas", &Level137::canvas)
      .field("canvasUI", &Level137::canvasUI)
      .field("car1", &Level137::car1)
      .field("car2", &Level137::car2)
      .field("car3", &Level137::car3);
}
