/*
 * Walks a hidden ghost over a grid of cells and keeps its cell and its screen position in step. A
 * button click adds its step to ghostPos and passes the result to MoveAt, which sorts it into
 * exit, outside, free or trap. StepTo moves picture and cell together, and BackToStart restores
 * both from the values saved in Start.
 */
#include "levels/main/2xx/level280.h"

#include <cstddef>
#include <iterator>

#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

namespace {
// What each button adds to the ghost's cell, in the order of buttons.
constexpr GridCell kSteps[] = {{-1, 0}, {0, 1}, {0, -1}, {1, 0}};
}  // namespace

void Level280::Start() {
  startCell_ = ghostPos;
  if (engine::GameObject* g = SceneRefs::Need(ghost, *this, "ghost")) {
    ghostStartPos = g->transform().anchoredPosition();
    ghostImage = g->getComponent<engine::Image>();
  }
  traps.assign(kColumns, std::vector<bool>(kRows, false));
  // Traps leave only x 3 open in row 3, and only x 0 and 1 in row 1, so the way from the start
  // goes right, down, back left, down and then along row 0 to the exit.
  for (GridCell t : kTraps) traps[static_cast<std::size_t>(t.x)][static_cast<std::size_t>(t.y)] = true;
  for (std::size_t i = 0; i < buttons.size() && i < std::size(kSteps); ++i)
    SceneRefs::OnClick(buttons[i], *this, "buttons", [this, i](engine::Button&) { MoveAt(ghostPos + kSteps[i]); });
}

void Level280::MoveAt(GridCell cell) {
  engine::Image* image = ghostImage.get();
  if (image) image->setEnabled(false);
  // Tested before the bounds, because the exit at x 5 lies outside columns 0 to 4 and would
  // otherwise be refused as a step off the grid.
  if (cell == kExit) {
    StepTo(cell);
    if (image) image->setEnabled(true);
    SetButtons(false);
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
    return;
  }
  if (!cell.inside(kColumns, kRows)) return;
  StepTo(cell);
  if (!IsTrap(cell)) return;
  // The buttons stay off until BackToStart, so no click can move the ghost off the trap while the
  // wrong effect plays.
  SetButtons(false);
  if (image) image->setEnabled(true);
  engine::GameObject* g = ghost.get();
  LevelEffects::WrongThen(g ? *g : gameObject(), gameObject(), [this] { BackToStart(); });
}

void Level280::StepTo(GridCell cell) {
  if (engine::GameObject* g = SceneRefs::Need(ghost, *this, "ghost")) {
    engine::Transform& t = g->transform();
    GridCell d = cell - ghostPos;
    // With the default offsets, a step of {-1, 0} shifts the picture by -145 in x and {0, 1} by
    // 135 in y.
    t.setAnchoredPosition(t.anchoredPosition() +
                          engine::Vec2{static_cast<float>(d.x * offsets.x), static_cast<float>(d.y * offsets.y)});
  }
  ghostPos = cell;
}

void Level280::BackToStart() {
  if (engine::GameObject* g = ghost.get()) g->transform().setAnchoredPosition(ghostStartPos);
  ghostPos = startCell_;
  SetButtons(true);
}

bool Level280::IsTrap(GridCell cell) const {
  // A negative coordinate becomes a huge unsigned value here, so the upper bound checks below
  // reject it as well.
  auto x = static_cast<std::size_t>(cell.x), y = static_cast<std::size_t>(cell.y);
  return x < traps.size() && y < traps[x].size() && traps[x][y];
}

void Level280::SetButtons(bool on) {
  for (auto& b : buttons)
    if (engine::Button* button = b.get()) button->setInteractable(on);
}

void register_level280(engine::TypeRegistry& r) {
  // GridCell is the type of the offsets and ghostPos fields registered below.
  registerGridCell(r);
  r.type<Level280>("Level280")
      .field("buttons", &Level280::buttons)
      .field("offsets", &Level280::offsets)
      .field("ghost", &Level280::ghost)
      .field("ghostImage", &Level280::ghostImage)
      .field("ghostPos", &Level280::ghostPos)
      .field("traps", &Level280::traps)
      .field("ghostStartPos", &Level280::ghostStartPos);
}
