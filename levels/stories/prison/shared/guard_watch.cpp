/*
 * Walks a guard to and fro on a looping tween and plays the ending when he catches someone. Patrol
 * tags its sequence with the guard's address, and Caught stops it by that same id; Sees tests
 * position alone, whichever way he faces.
 */
#include "levels/stories/prison/shared/guard_watch.h"

#include "core/level_base/level_base.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/shortcuts.h"

void GuardWatch::Patrol(engine::GameObject& guard, engine::Vec2 home, engine::Vec2 far, float moveSeconds,
                        float waitSeconds) {
  namespace tw = engine::tween;
  engine::Transform& t = guard.transform();
  // The turns run after this call has returned, so they hold a handle and do nothing once the
  // guard is gone.
  engine::Handle<engine::GameObject> g(guard);
  auto face = [g](float x) {
    if (engine::GameObject* o = g.get()) o->transform().setLocalScale({x, 1, 1});
  };
  tw::sequence()
      .append(tw::anchorPos(t, far, moveSeconds).setEase(tw::Ease::Linear))
      .appendInterval(waitSeconds)
      .appendCallback([face] { face(-1); })
      .append(tw::anchorPos(t, home, moveSeconds).setEase(tw::Ease::Linear))
      .appendInterval(waitSeconds)
      .appendCallback([face] { face(1); })
      .setId(&guard)
      .setEase(tw::Ease::Linear)  // the sequence's own ease would bend the walks and the waits
      .setLoops(-1);
}

bool GuardWatch::Sees(const engine::GameObject& guard, float xMin, float xMax) {
  float x = guard.transform().anchoredPosition().x;
  return x >= xMin && x <= xMax;
}

void GuardWatch::Caught(LevelBase& level, engine::GameObject& guard, engine::GameObject* sign) {
  namespace tw = engine::tween;
  level.over = true;
  // The patrol stops before the hop because both move the guard's anchored position. The hop takes
  // 0.5 s up and 0.5 s down, so it ends before the fail at 1.5 s.
  tw::TweenSystem::of(level.context()).kill(&guard);
  tw::anchorPosY(guard.transform(), kHop, kHopSeconds).setRelative().setLoops(2, tw::LoopType::Yoyo);
  if (sign) {
    sign->transform().setParent(&level.transform(), true);
    sign->transform().setAsLastSibling();
    tw::scale(sign->transform(), 1, kSignSeconds).setEase(tw::Ease::OutBack);
  }
  level.Res(kFailAfter);
}
