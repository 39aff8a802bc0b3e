/*
 * Steers a running move at a moving target. Each update takes the frame time off a shared
 * countdown, then re-aims the move between the two current positions; when the countdown runs out,
 * the callback kills the move and reports the arrival itself.
 */
#include "levels/stories/smith_joe/shared/homing_flight.h"

#include <memory>

#include "engine/context/context.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/shortcuts.h"

void HomingFlight::Start(const engine::Component& owner, engine::GameObject& flyer, engine::GameObject& target,
                         float seconds, std::function<void()> arrived) {
  engine::Handle<engine::GameObject> who = &flyer, to = &target;
  // Held by pointer because the lambda is not mutable and its captures cannot be changed directly.
  auto left = std::make_shared<float>(seconds);
  auto& flight = engine::tween::move(flyer.transform(), target.transform().position(), seconds)
                     .setEase(engine::tween::Ease::Linear)
                     .setTarget(&owner);
  engine::tween::TweenRef self = flight;
  const engine::Context* ctx = &owner.context();
  flight.onUpdate([who, to, left, self, ctx, arrived = std::move(arrived)] {
    auto* f = self.as<engine::tween::Tweener<engine::Vec3>>();
    engine::GameObject* w = who.get();
    engine::GameObject* t = to.get();
    // If either object is gone the countdown stands still and arrived does not run.
    if (!f || !w || !t) return;
    *left -= ctx->time().deltaTime;
    // Out of time, the duration stays as it was: the flight ends here.
    f->changeValues(w->transform().position(), t->transform().position(), *left > 0 ? *left : -1);
    if (*left > 0) return;
    // For a flight of 1 s with updates of 0.25 s, left goes 0.75, 0.5, 0.25, 0, and the fourth
    // update gets here. The move is killed first, so it is over when arrived runs.
    f->kill();
    if (arrived) arrived();
  });
}
