/*
 * Builds a move tween that steers itself: its update callback reads the point's position afresh
 * and hands it back as the new end value.
 */
#include "levels/stories/family/shared/family_follow.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/shortcuts.h"

engine::tween::Tweener<engine::Vec3>& FamilyFollow::Home(engine::Transform& mover, engine::GameObject& point,
                                                        float seconds) {
  engine::tween::Tweener<engine::Vec3>& t = engine::tween::move(mover, point.transform().position(), seconds);
  engine::Handle<engine::GameObject> to(point);
  // The callback is stored in the tween it steers, so it looks up both tween and point anew at
  // each update.
  engine::tween::TweenRef self(t);
  t.onUpdate([to, self] {
    auto* move = self.as<engine::tween::Tweener<engine::Vec3>>();
    engine::GameObject* p = to.get();
    if (!move) return;
    if (!p) {
      move->kill();
      return;
    }
    move->changeEndValue(p->transform().position(), -1, true);
  });
  return t;
}
