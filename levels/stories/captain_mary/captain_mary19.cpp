/*
 * Moves Mary one cell per swipe and settles each step when the slide ends. Start records where the
 * 16 cells lie and ties the swipe options to Move, which checks the bounds, blocks further swipes
 * and starts the slide. Arrive then repaints her, blasts her, wins or lets her swipe again. Her
 * colour is kept as the sprite on her image, and maryPos holds the cell she is in or sliding to.
 */
#include "levels/stories/captain_mary/captain_mary19.h"

#include <algorithm>
#include <cmath>

#include "core/components/swipeable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/captain_mary/shared/captain_mary_pieces.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// The cell lists are searched in full each time; an empty list holds no cell, so that colour plays
// no part.
bool Holds(const std::vector<engine::Vec2>& cells, engine::Vec2 c) {
  return std::any_of(cells.begin(), cells.end(), [c](engine::Vec2 x) { return CaptainMary19::IsEqual(x, c); });
}

}  // namespace

// Cells are numbered row by row: index 6 gives x = 6 % 4 = 2 and y = floor(1.5) = 1. The factor
// 0.25 is one over kSide, so the two must change together.
engine::Vec2 CaptainMary19::ToVec(int index) {
  return {static_cast<float>(index % kSide), std::floor(static_cast<float>(index) * 0.25f)};
}

// The inverse of ToVec: cell (2, 1) gives 2 + 1 * 4 = 6.
int CaptainMary19::ToInt(engine::Vec2 cell) { return static_cast<int>(cell.x) + static_cast<int>(cell.y) * kSide; }

// Exact comparison works because cells are whole numbers, which floats of this size hold exactly.
bool CaptainMary19::IsEqual(engine::Vec2 a, engine::Vec2 b) { return a.x == b.x && a.y == b.y; }

void CaptainMary19::Start() {
  SwipeableItem* m = SceneRefs::Need(mary, *this, "mary");
  if (m) maryI = m->gameObject().getComponent<engine::Image>();
  // The cap of 16 keeps ToVec inside the 4 by 4 table however long the list is. A missing cell
  // leaves its entry at (0, 0).
  for (size_t i = 0; i < posesArray.size() && i < kSide * kSide; ++i) {
    const engine::Vec2 c = ToVec(static_cast<int>(i));
    if (engine::GameObject* g = SceneRefs::Need(posesArray[i], *this, "posesArray")) {
      const engine::Vec3 p = g->transform().position();
      poses[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)] = {p.x, p.y};
    }
  }
  if (!m || m->swipeOptions.size() < 4) {
    engine::logError("{}: Mary needs four swipe options", name());
    return;
  }
  // The options' order differs from the numbering of Dir, so this table translates: option 0 is
  // right, whose Dir value is 1.
  const Dir dirs[] = {Dir::right, Dir::up, Dir::left, Dir::down};
  for (size_t i = 0; i < 4; ++i) {
    const Dir d = dirs[i];
    m->swipeOptions[i].onSwiped.addListener([this, d] { Move(d); }, this);
  }
}

void CaptainMary19::Move(Dir d) {
  SwipeableItem* m = mary.get();
  if (!m) return;
  // Indexed by the value of Dir, so the order must follow the enum. Up lowers y because row 0 is
  // at the top.
  static constexpr engine::Vec2 kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  const engine::Vec2 to = maryPos + kSteps[static_cast<int>(d)];
  // A swipe off the floor is dropped before anything changes, so Mary stays swipeable. Up from (0,
  // 0) would give y = -1 and ends here.
  if (to.x < 0 || to.x >= kSide || to.y < 0 || to.y >= kSide) return;
  // Swiping stays off until Arrive turns it on again, so maryPos can't run ahead of a slide still
  // under way.
  m->setEnabled(false);
  maryPos = to;
  StorySound::Play(*this, slideAudio);
  const engine::Vec2 p = poses[static_cast<size_t>(to.x)][static_cast<size_t>(to.y)];
  engine::tween::move(m->transform(), {p.x, p.y, m->transform().position().z}, 0.5f)
      .setEase(engine::tween::Ease::Linear)
      .setTarget(this)
      .onComplete([this] { Arrive(); });
}

bool CaptainMary19::Is(const engine::SpriteRef& look) const {
  const engine::Image* i = maryI.get();
  return i && i->sprite() == look.name;
}

// Returns true only when the colour really changed. A circle of the colour she already wears
// returns false, and Arrive goes on to the tile lists.
bool CaptainMary19::Paint(const std::vector<engine::Vec2>& circles, const engine::SpriteRef& look) {
  if (!Holds(circles, maryPos) || Is(look)) return false;
  engine::Image* i = maryI.get();
  if (!i) return false;
  i->setSprite(look.name);
  CaptainMaryPieces::Make(*this, expPrefab, i->transform().position());
  StorySound::Play(*this, changeAudio);
  return true;
}

void CaptainMary19::Blast(float delay) {
  over = true;
  // The restart is ordered before the image is looked up, so it comes even when there is no image
  // to throw.
  Res(delay);
  engine::Image* i = maryI.get();
  if (!i) return;
  CaptainMaryPieces::Make(*this, exp2Prefab, i->transform().position());
  StorySound::Play(*this, expAudio);
  engine::Transform& t = i->transform();
  engine::tween::anchorPos(t, {-5000, 5000}, 450).setSpeedBased().setEase(engine::tween::Ease::Linear).setTarget(this);
  // Endless turns of 360 degrees, one a second, run alongside the flight.
  engine::tween::rotate(t, {0, 0, 360}, 1, engine::tween::RotateMode::WorldAxisAdd)
      .setLoops(-1, engine::tween::LoopType::Restart)
      .setEase(engine::tween::Ease::Linear)
      .setTarget(this);
}

void CaptainMary19::Arrive() {
  // A fresh coat of paint ends the checks, so a cell in both a circle list and a tile list can't
  // blast her on the step that repaints her.
  if (!Paint(blueCircles, blue) && !Paint(redCircles, red) && !Paint(brownCircles, brown)) {
    // The first tile list holding the cell decides; brown blasts after a delay.
    const struct {
      const std::vector<engine::Vec2>* tiles;
      const engine::SpriteRef* look;
      float delay;
    } kTiles[] = {{&browns, &brown, 2}, {&reds, &red, 0}, {&blues, &blue, 0}};
    for (const auto& k : kTiles) {
      if (!Holds(*k.tiles, maryPos)) continue;
      // Blue Mary on a red tile fails this test and is blasted at once; on a brown tile the
      // restart waits 2 seconds.
      if (!Is(*k.look)) Blast(k.delay);
      break;
    }
  }
  // After a blast the corner can't win and swiping stays off.
  if (over) return;
  if (IsEqual(maryPos, {kSide - 1, kSide - 1})) {
    StorySound::Play(*this, winAudio);
    over = true;
    if (SwipeableItem* m = mary.get(); m && end) engine::tween::move(m->transform(), end->transform().position(), 1).setTarget(this);
    Win(nullptr, 2.5f);
    return;
  }
  if (SwipeableItem* m = mary.get()) m->setEnabled(true);
}

// The table poses is left out because Start works it out from posesArray.
void register_captain_mary19(engine::TypeRegistry& r) {
  r.type<CaptainMary19>("CaptainMary19")
      .base<LevelBase>()
      .field("expAudio", &CaptainMary19::expAudio)
      .field("winAudio", &CaptainMary19::winAudio)
      .field("changeAudio", &CaptainMary19::changeAudio)
      .field("slideAudio", &CaptainMary19::slideAudio)
      .field("posesArray", &CaptainMary19::posesArray)
      .field("mary", &CaptainMary19::mary)
      .field("maryPos", &CaptainMary19::maryPos)
      .field("blue", &CaptainMary19::blue)
      .field("red", &CaptainMary19::red)
      .field("brown", &CaptainMary19::brown)
      .field("expPrefab", &CaptainMary19::expPrefab)
      .field("exp2Prefab", &CaptainMary19::exp2Prefab)
      .field("maryI", &CaptainMary19::maryI)
      .field("blueCircles", &CaptainMary19::blueCircles)
      .field("redCircles", &CaptainMary19::redCircles)
      .field("brownCircles", &CaptainMary19::brownCircles)
      .field("blues", &CaptainMary19::blues)
      .field("reds", &CaptainMary19::reds)
      .field("browns", &CaptainMary19::browns)
      .field("end", &CaptainMary19::end);
}
