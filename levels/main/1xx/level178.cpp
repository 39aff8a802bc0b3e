/*
 * Runs a race whose result depends on where the player leaves the road piece. LateUpdate keeps the
 * road between its marks, Go locks it and starts a tween for each car, and the trigger listeners
 * from Start call Win or Fail. Fail stops the cars and hands Res to the wrong effect, which puts
 * the level back to be tried again. Cars, speeds and poses share one index order.
 */
#include "levels/main/1xx/level178.h"

#include <algorithm>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level178::Start() {
  const auto cars = Cars();
  // One entry per car, missing ones included, so that Res can use the same index; a missing car
  // leaves a zero pose that is never applied.
  poses.assign(cars.size(), {});
  for (std::size_t i = 0; i < cars.size(); ++i)
    if (cars[i]) poses[i] = cars[i]->transform().position().xy();
  SceneRefs::OnClick(goBtn, *this, "goBtn", [this](engine::Button& go) { Go(go); });
  LevelDrops::OnEnter(car1, *this, "car1", [this](engine::Collider2D&) { Fail(); });
  LevelDrops::OnEnter(car2, *this, "car2", [this](engine::Collider2D&) { Fail(); });
  LevelDrops::OnEnter(car3, *this, "car3", [this](engine::Collider2D&) { Win(); });
}

std::array<TriggerEmitter*, 3> Level178::Cars() const { return {car1.get(), car2.get(), car3.get()}; }

DraggableItem* Level178::Road() const {
  engine::GameObject* road = yol.get();
  return road ? road->getComponent<DraggableItem>() : nullptr;
}

// Corrects the height after the frame's updates, so a drag made there is already in the position
// read here. Only y is limited.
void Level178::LateUpdate() {
  engine::GameObject* road = yol.get();
  engine::GameObject* top = yolTop.get();
  engine::GameObject* bot = yolBot.get();
  if (!road || !top || !bot) return;
  engine::Vec3 p = road->transform().position();
  // std::clamp needs its lower bound first, so yolBot must not lie above yolTop.
  const float y = std::clamp(p.y, bot->transform().position().y, top->transform().position().y);
  if (y == p.y) return;
  p.y = y;
  road->transform().setPosition(p);
}

void Level178::Go(engine::Button& go) {
  go.setInteractable(false);
  PlayLevelClip(*this, raceSound);
  // The road is fixed while the cars run; Res gives it back.
  if (DraggableItem* road = Road()) road->setEnabled(false);
  const auto cars = Cars();
  for (std::size_t i = 0; i < cars.size(); ++i) {
    if (!cars[i]) continue;
    const float speed = i < speeds.size() ? speeds[i] : 0;
    if (speed <= 0) continue;  // a car the scene gave no speed stays
    // The third argument is a speed, not a duration: 2500 units at 500 a second take 5 seconds.
    // Using the car's object as id lets Win stop one car and Fail stop them all.
    engine::tween::anchorPosX(cars[i]->transform(), kRun, speed)
        .setRelative()
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .setId(&cars[i]->gameObject());
  }
}

void Level178::Win() {
  if (over) return;
  over = true;
  // Only car 3 is stopped; the others drive on, and over makes Fail ignore what they touch.
  if (TriggerEmitter* car = car3.get()) engine::tween::TweenSystem::of(context()).kill(&car->gameObject());
  LevelEffects::WinAfter(*this, kWinDelay);
}

void Level178::Fail() {
  // A car still moving after the win is stopped by the scene's layout, but
  // a late contact must not undo the win.
  if (over) return;
  // The tweens must end before Res places the cars, or they would go on moving them from the start
  // positions.
  auto& tweens = engine::tween::TweenSystem::of(context());
  for (TriggerEmitter* car : Cars())
    if (car) tweens.kill(&car->gameObject());
  StopLevelClip(*this, raceSound);
  LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); });
}

void Level178::Res() {
  const auto cars = Cars();
  for (std::size_t i = 0; i < cars.size(); ++i)
    if (cars[i]) LevelDrops::PutAt(cars[i]->transform(), poses[i]);
  DraggableItem* road = Road();
  // Any drag still held is let go before the road is moved, so that it cannot pull the road back
  // to the pointer.
  LevelDrops::ForceRelease(road);
  // The road returns to the top mark, not to where the scene first had it.
  if (engine::GameObject* top = yolTop.get(); top && yol.get())
    LevelDrops::PutAt(yol.get()->transform(), top->transform().position().xy());
  if (road) road->setEnabled(true);
  if (engine::Button* go = goBtn.get()) go->setInteractable(true);
}

void register_level178(engine::TypeRegistry& r) {
  r.type<Level178>("Level178")
      .field("raceSound", &Level178::raceSound)
      .field("goBtn", &Level178::goBtn)
      .field("yol", &Level178::yol)
      .field("yolTop", &Level178::yolTop)
      .field("yolBot", &Level178::yolBot)
      .field("speeds", &Level178::speeds)
      .field("car1", &Level178::car1)
      .field("car2", &Level178::car2)
      .field("car3", &Level178::car3)
      .field("over", &Level178::over)
      .field("poses", &Level178::poses)
      .method("Fail", &Level178::Fail)
      .method("Win", &Level178::Win)
      .method("Res", &Level178::Res);
}
