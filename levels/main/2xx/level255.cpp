/*
 * Plays the maze on two grid cells, one for the man and one for the zombie, and moves their
 * pictures by the same steps. Start binds the swipe options to directions; a swipe then goes
 * through CanMove, the cell update, Shift and CheckWinOrLose in that order. The cells alone decide
 * walls, meeting and exit, while the anchored positions are for show, so both must change
 * together. A loss switches the swipes off until Res has put cells and pictures back.
 */
#include "levels/main/2xx/level255.h"

#include <cstddef>
#include <iterator>

#include "core/audio_manager/audio_manager.h"
#include "core/components/swipeable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

namespace {

using Dir = Level255::Dir;

// The move bound to each swipe option, in option order.
constexpr Dir kOptionMoves[] = {Dir::up, Dir::Right, Dir::Down, Dir::Down, Dir::Left};

GridCell StepOf(Dir d) {
  switch (d) {
    case Dir::Left: return {-1, 0};
    case Dir::Right: return {1, 0};
    case Dir::up: return {0, 1};
    case Dir::Down: return {0, -1};
  }
  return {};
}

// The zombie copies sideways steps and mirrors vertical ones.
Dir ZombieMove(Dir d) {
  if (d == Dir::up) return Dir::Down;
  if (d == Dir::Down) return Dir::up;
  return d;
}

// A wall blocks a move across it from either side.
struct Wall {
  GridCell from;
  Dir dir;
};
// Each wall is entered twice, once from each side, because CanMove looks up only the cell being
// left: {0, 1} up and {0, 2} down are the same wall. Change both entries together, or the wall
// blocks one way only.
constexpr Wall kWalls[] = {{{0, 1}, Dir::up},   {{0, 2}, Dir::Down}, {{0, 2}, Dir::Right},
                           {{1, 2}, Dir::Left}, {{0, 4}, Dir::Right}, {{1, 4}, Dir::Left}};

void Shift(engine::GameObject* g, Dir d, float length) {
  if (!g) return;
  engine::Transform& t = g->transform();
  t.setAnchoredPosition(t.anchoredPosition() + StepOf(d).scaled(length, length));
}

}  // namespace

// Res returns the pictures to the positions read here, so they are taken before the swipes are
// wired. manStartPos and zombieStartPos must name the cells where the pictures stand in the scene.
void Level255::Start() {
  if (engine::GameObject* m = SceneRefs::Need(man, *this, "man")) manStartPosReal = m->transform().anchoredPosition();
  if (engine::GameObject* z = SceneRefs::Need(zombie, *this, "zombie"))
    zombieStartPosReal = z->transform().anchoredPosition();
  SwipeableItem* swipes = SceneRefs::Need(item, *this, "item");
  if (!swipes) return;
  if (swipes->swipeOptions.size() != std::size(kOptionMoves))
    engine::logError("{}: the swipe area has {} options for the 5 moves", name(), swipes->swipeOptions.size());
  // Bounded by both lists, so a wrong option count still wires the pairs that exist.
  for (std::size_t i = 0; i < swipes->swipeOptions.size() && i < std::size(kOptionMoves); ++i)
    swipes->swipeOptions[i].onSwiped.addListener([this, d = kOptionMoves[i]] { Swipe(d); }, this);
}

bool Level255::CanMove(GridCell cell, Dir dir) {
  for (const Wall& w : kWalls)
    if (w.from == cell && w.dir == dir) return false;
  switch (dir) {
    case Dir::Left: return cell.x != 0;
    case Dir::Right: return cell.x != kColumns - 1;
    case Dir::up: return cell.y != kRows - 1;
    case Dir::Down: return cell.y != 0;
  }
  return false;
}

void Level255::Swipe(Dir dir) {
  // One length serves both figures, since the zombie's step lies on the same axis as the man's.
  float length = dir == Dir::Left || dir == Dir::Right ? horMoveLength : verMoveLength;
  if (CanMove(manPos, dir)) {
    manPos = manPos + StepOf(dir);
    Shift(man.get(), dir, length);
    AudioManager::PlaySnap();
    Dir z = ZombieMove(dir);
    // Reached only when the man has moved: a man stopped by a wall or border keeps the zombie
    // still too.
    if (CanMove(zombiePos, z)) {
      zombiePos = zombiePos + StepOf(z);
      Shift(zombie.get(), z, length);
    }
  }
  CheckWinOrLose();
}

void Level255::CheckWinOrLose() {
  // Tested before the exit, so meeting on the exit cell loses. From the default cells two up
  // swipes take the man from (2, 0) and the zombie from (2, 4) to (2, 2), where they meet.
  if (manPos == zombiePos) {
    SetSwipes(false);
    LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Res(); });
    return;
  }
  if (manPos == kExit) {
    if (engine::GameObject* m = man.get())
      if (auto* image = m->getComponent<engine::Image>()) image->setSprite(manHappySprite.name);
    SetSwipes(false);
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
  }
}

void Level255::Res() {
  if (engine::GameObject* m = man.get()) m->transform().setAnchoredPosition(manStartPosReal);
  if (engine::GameObject* z = zombie.get()) z->transform().setAnchoredPosition(zombieStartPosReal);
  manPos = manStartPos;
  zombiePos = zombieStartPos;
  SetSwipes(true);
}

void Level255::SetSwipes(bool on) {
  if (SwipeableItem* swipes = item.get()) swipes->setEnabled(on);
}

void register_level255(engine::TypeRegistry& r) {
  registerGridCell(r);
  r.type<Level255>("Level255")
      .field("manHappySprite", &Level255::manHappySprite)
      .field("man", &Level255::man)
      .field("zombie", &Level255::zombie)
      .field("horMoveLength", &Level255::horMoveLength)
      .field("verMoveLength", &Level255::verMoveLength)
      .field("item", &Level255::item)
      .field("manPos", &Level255::manPos)
      .field("zombiePos", &Level255::zombiePos)
      .field("manStartPos", &Level255::manStartPos)
      .field("zombieStartPos", &Level255::zombieStartPos)
      .field("manStartPosReal", &Level255::manStartPosReal)
      .field("zombieStartPosReal", &Level255::zombieStartPosReal)
      .method("CheckWinOrLose", &Level255::CheckWinOrLose)
      .method("Res", &Level255::Res);
}
