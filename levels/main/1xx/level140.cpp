/*
 * Grows one big ball as small ones are dragged into it. Start records the big ball's scale and
 * gives each small ball a contact listener that leads to Merge; Merge counts, hides the ball,
 * animates the growth and starts the win on the last one.
 */
#include "levels/main/1xx/level140.h"

#include <string>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/math/math.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level140::Start() {
  count = 0;
  // The starting scale must be read before any merge, as every later step is worked out from it.
  if (engine::GameObject* big = SceneRefs::Need(snowBall, *this, "snowBall"))
    snowBallMinScale = big->transform().localScale().x;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    std::string field = "balls[" + std::to_string(i) + "]";
    engine::Handle<TriggerEmitter> h = balls[i];
    // The handle is captured by value, so each listener keeps its own ball after the loop has
    // moved on, and get() is checked again at the time of contact.
    TriggerEmitter* ball = LevelDrops::OnEnter(h, *this, field.c_str(), [this, h](engine::Collider2D& other) {
      if (TriggerEmitter* b = h.get()) Merge(*b, other);
    });
    if (!ball) continue;
    if (DraggableItem* item = LevelDrops::ItemOf(*ball, *this)) LevelMechanisms::HideFirstChildWhileDragged(*this, *item);
  }
}

// Linear steps from the starting scale to the maximum. With four balls, a minimum of 1 and a
// maximum of 4, one merge gives 1.75, two give 2.5 and all four give 4. The empty list is handled
// first to avoid dividing by zero.
float Level140::ScaleAfter(int n) const {
  if (balls.empty()) return snowBallMaxScale;
  return engine::lerp(snowBallMinScale, snowBallMaxScale, static_cast<float>(n) / static_cast<float>(balls.size()));
}

void Level140::Merge(TriggerEmitter& ball, engine::Collider2D& other) {
  // A ball merges once: it is hidden at once, but the physics may still
  // report a second contact from the same step.
  if (!LevelDrops::Tagged(other, "Player") || !ball.gameObject().activeSelf()) return;
  ++count;
  PlayLevelClip(*this, karSes);
  ball.gameObject().setActive(false);
  if (engine::GameObject* big = snowBall.get()) {
    // A growth still running from the previous merge is stopped, or two tweens would set the same
    // scale. Nothing is lost, because the new target comes from the total count and not from the
    // current size.
    engine::tween::TweenSystem::of(context()).kill(engine::tween::TweenId(*big));
    engine::tween::scale(big->transform(), ScaleAfter(count), kGrowSeconds)
        .setEase(engine::tween::Ease::OutBack)
        .setId(big);
  }
  if (count == static_cast<int>(balls.size())) LevelDrops::WinAfter(*this, kWinDelay);
}

void register_level140(engine::TypeRegistry& r) {
  r.type<Level140>("Level140")
      .field("snowBall", &Level140::snowBall)
      .field("balls", &Level140::balls)
      .field("snowBallMaxScale", &Level140::snowBallMaxScale)
      .field("karSes", &Level140::karSes);
}
