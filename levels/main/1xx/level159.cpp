/*
 * Watches a set of physics bricks each frame and wins once they form a tower. Start caches each
 * brick's body and object in lists parallel to bricks, Steady tests them without changing
 * anything, and Update latches over on the first pass.
 */
#include "levels/main/1xx/level159.h"

#include <algorithm>
#include <functional>

#include "core/components/draggable_item.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"

void Level159::Start() {
  bricksRB.clear();
  bricksRT.clear();
  for (const auto& h : bricks) {
    DraggableItem* b = h.get();
    // Missing bricks are stored as null handles, so the same index means the same brick in all
    // three lists.
    bricksRB.emplace_back(b ? b->getComponent<engine::Rigidbody2D>() : nullptr);
    bricksRT.emplace_back(b ? &b->gameObject() : nullptr);
    if (!b || !bricksRB.back().get()) engine::logError("{}: a brick is missing or has no Rigidbody2D", name());
  }
  if (bricks.size() < 3) engine::logError("{}: a tower needs three bricks, the scene gives {}", name(), bricks.size());
}

bool Level159::Steady() const {
  // A missing brick can never stand in the tower.
  if (bricks.size() < 3 || bricksRB.size() != bricks.size() || bricksRT.size() != bricks.size()) return false;
  std::vector<float> ys;
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    DraggableItem* b = bricks[i].get();
    engine::Rigidbody2D* rb = bricksRB[i].get();
    engine::GameObject* rt = bricksRT[i].get();
    // One dragged, fast or missing brick fails the whole test, even if it is not among the three
    // highest.
    if (!b || !rb || !rt || b->dragging || rb->velocity().length() >= kMaxSpeed) return false;
    ys.push_back(rt->transform().anchoredPosition().y);
  }
  if (ys.size() < 3) return false;
  // Highest first, so neighbours can be compared. Heights 240, 122 and 4 give two gaps of 118 and
  // pass; a gap of exactly 116 or 120 fails.
  std::sort(ys.begin(), ys.end(), std::greater<>());
  auto onTop = [](float upper, float lower) { return upper > lower + kMinGap && upper < lower + kMaxGap; };
  return onTop(ys[0], ys[1]) && onTop(ys[1], ys[2]);
}

void Level159::Update() {
  if (over || !Steady()) return;
  over = true;
  LevelDrops::WinAfter(*this, kWinDelay);
}

void register_level159(engine::TypeRegistry& r) {
  r.type<Level159>("Level159").field("bricks", &Level159::bricks);
}
