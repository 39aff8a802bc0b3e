/*
 * Re-aims a running move at a moving goal on each update and hands the tween back to the caller.
 * The time left lives inside the update callback, which ends the flight and reports the arrival
 * when it reaches zero.
 */
#include "levels/stories/smith_joe/shared/smith_joe_homing.h"

#include <memory>

#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"
#include "engine/tween/shortcuts.h"

engine::tween::TweenRef SmithJoeHoming::Fly(engine::GameObject& mover, engine::GameObject& goal, float seconds,
                                            std::function<void()> arrived) {
  auto& flight =
      engine::tween::move(mover.transform(), goal.transform().position(), seconds).setEase(engine::tween::Ease::Linear);
  auto self = std::make_shared<engine::tween::TweenRef>(flight);
  engine::Handle<engine::GameObject> m = &mover, g = &goal;
  float left = seconds;
  flight.onUpdate([self, m, g, left, arrived = std::move(arrived)]() mutable {
    auto* f = self->as<engine::tween::Tweener<engine::Vec3>>();
    engine::GameObject* o = m.get();
    // Without the mover the countdown stops as well, so arrived is never reached.
    if (!f || !o) return;
    left -= o->context().time().deltaTime;
    // A goal that has gone only ends the re-aiming: the mover keeps its last course, the countdown
    // runs on and arrived still follows.
    if (engine::GameObject* to = g.get()) f->changeValues(o->transform().position(), to->transform().position(), left);
    if (left > 0) return;
    f->kill();
    if (arrived) arrived();
  });
  return flight;
}
