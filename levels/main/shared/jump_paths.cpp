/*
 * Turns marker objects into world points and tweens a transform along them. Hops reads one leg's
 * markers, hands the points to Along and waits for that tween to complete before it starts the
 * next leg, so a run moves along one leg at a time. The state of a run lives on the heap, shared
 * with the completion callback.
 */
#include "levels/main/shared/jump_paths.h"

#include <memory>
#include <utility>

#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/tween/shortcuts.h"

std::vector<engine::Vec3> JumpPaths::WorldPositions(const std::vector<engine::Handle<engine::GameObject>>& markers,
                                                    const engine::Component& owner, const char* field) {
  std::vector<engine::Vec3> out;
  for (engine::GameObject* m : SceneRefs::NeedAll(markers, owner, field))
    if (m) out.push_back(m->transform().position());
  return out;
}

engine::tween::Tweener<float>* JumpPaths::Along(engine::Transform& t, const std::vector<engine::Vec3>& points,
                                                float seconds, engine::tween::Ease ease) {
  if (points.empty()) {
    engine::logError("{}: a jump without points", t.gameObject().name());
    return nullptr;
  }
  auto& tween = engine::tween::path(t, points, seconds, engine::tween::PathType::CatmullRom, 10);
  if (ease != engine::tween::Ease::Default) tween.setEase(ease);
  return &tween;
}

void JumpPaths::Hops(engine::Transform& t, std::vector<Markers> legs, float secondsEach, engine::tween::Ease ease,
                     std::function<void()> done) {
  struct Run {
    std::vector<Markers> legs;
    float seconds;
    engine::tween::Ease ease;
    std::function<void()> done;
    engine::Handle<engine::GameObject> mover;
    std::size_t next = 0;
    // The index advances before the tween starts, so with two legs the calls see next as 0, 1 and
    // 2, and the third call runs done. A mover that has gone ends the run without done.
    static void Step(const std::shared_ptr<Run>& run) {
      engine::GameObject* mover = run->mover.get();
      if (!mover) return;
      if (run->next >= run->legs.size()) {
        if (run->done) run->done();
        return;
      }
      std::vector<engine::Vec3> points;
      for (const auto& m : run->legs[run->next++])
        if (engine::GameObject* g = m.get()) points.push_back(g->transform().position());
      // Capturing run by value keeps the legs and done alive after Hops has returned.
      if (auto* tween = Along(mover->transform(), points, run->seconds, run->ease))
        tween->onComplete([run] { Step(run); });
    }
  };
  auto run = std::make_shared<Run>(
      Run{std::move(legs), secondsEach, ease, std::move(done), engine::Handle<engine::GameObject>(t.gameObject())});
  Run::Step(run);
}
