/*
 * Watches the girl's x position at each update and turns it into pushes through a two-state latch.
 * Push counts, shakes the shelf and wobbles what stands on it; the second push calls Fall instead
 * of wobbling the chips, and Fall ends in Win once the chips have turned. The tweens carry their
 * object as id, so a new one can first finish the one still running on it.
 */
#include "levels/stories/fitness/fitness1.h"

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_sound.h"

void Fitness1::Update() {
  engine::GameObject* g = girl.get();
  if (over || !g) return;
  const float x = g->transform().anchoredPosition().x;
  // With the default limits, reaching 100 pushes; going on to 120 or back to 50 does nothing more
  // until x is down to 0.
  if (state == 0 && x >= pos2)
    Push();
  else if (state == 1 && x <= pos1)
    state = 0;
}

void Fitness1::Push() {
  ++count;
  state = 1;
  auto& tweens = engine::tween::TweenSystem::of(context());
  if (engine::GameObject* shelf = raf.get()) {
    // A shake still running ends where it would, so the shelf never drifts.
    tweens.kill(shelf, true);
    // Two relative yoyo loops go 5 out and 5 back, so the shelf ends where it began.
    engine::tween::anchorPos(shelf->transform(), {kShake, 0}, kShakeSeconds)
        .setRelative()
        .setLoops(2, engine::tween::LoopType::Yoyo)
        .setId(shelf);
  }
  StorySound::Play(*this, count == 2 ? cipsAudio : hit1Audio);
  if (engine::GameObject* k = ketchup.get()) Wobble(*k);
  if (count == 2)
    Fall();
  else if (engine::GameObject* c = chips.get())
    Wobble(*c);
}

void Fitness1::Wobble(engine::GameObject& item) {
  // An earlier wobble is finished rather than dropped, so the new one starts from a settled angle.
  engine::tween::TweenSystem::of(context()).kill(&item, true);
  engine::tween::localRotate(item.transform(), {0, 0, kWobbleAngle}, kWobbleSeconds).setEase(curve).setId(&item);
}

void Fitness1::Fall() {
  engine::GameObject* c = chips.get();
  if (c) engine::tween::TweenSystem::of(context()).kill(c, true);
  if (engine::GameObject* g = girl.get())
    if (auto* drag = g->getComponent<DraggableItem>()) drag->Disable();
  // Set at once, so Update starts no third push while the chips fall.
  over = true;
  if (!c) return;
  // With a centred pivot the chips spin about their middle.
  c->transform().setPivot({0.5f, 0.5f});
  if (engine::GameObject* target = chipsTarget.get())
    engine::tween::anchorPos(c->transform(), target->transform().anchoredPosition(), kFallSeconds).setId(c);
  // Move and turn both last one second, so the end of the turn also marks the landing.
  engine::tween::rotate(c->transform(), {0, 0, kFallTurn}, kFallSeconds, engine::tween::RotateMode::WorldAxisAdd)
      .setId(c)
      .onComplete([this] {
        if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
        Win();
      });
}

void register_fitness1(engine::TypeRegistry& r) {
  r.type<Fitness1>("Fitness1")
      .base<LevelBase>()
      .field("cipsAudio", &Fitness1::cipsAudio)
      .field("hit1Audio", &Fitness1::hit1Audio)
      .field("raf", &Fitness1::raf)
      .field("girl", &Fitness1::girl)
      .field("curve", &Fitness1::curve)
      .field("ketchup", &Fitness1::ketchup)
      .field("pos1", &Fitness1::pos1)
      .field("pos2", &Fitness1::pos2)
      .field("count", &Fitness1::count)
      .field("state", &Fitness1::state)
      .field("chips", &Fitness1::chips)
      .field("chipsTarget", &Fitness1::chipsTarget)
      .field("face1", &Fitness1::face1)
      .field("face2", &Fitness1::face2);
}
