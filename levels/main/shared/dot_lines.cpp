/*
 * Tracks which dots are held and which target each line has taken, in isPressed and lineMatches,
 * both indexed like dots and lines. Start sizes them and wires the events; then Update stretches
 * held free lines, ItemEntered connects them and asks CheckWin for a verdict. A wrong verdict ends
 * in Reset, which clears the connections for another try.
 */
#include "levels/main/shared/dot_lines.h"

#include <algorithm>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

namespace {

// An image that is no raycast target gets no pointer events, so a taken target cannot be entered
// again until Reset.
void Catch(engine::GameObject& g, bool on) {
  if (auto* image = g.getComponent<engine::Image>()) image->setRaycastTarget(on);
}

}  // namespace

void DotLinesLevel::Start() {
  cam = engine::Camera::main();
  SceneRefs::Need(canvas, *this, "canvas");
  if (dots.size() != lines.size())
    engine::logError("{}: {} dots for {} lines; the extra ones are left out", name(), dots.size(), lines.size());
  // One index must be valid in all the per-line vectors: 5 dots and 4 lines leave n = 4.
  std::size_t n = std::min(dots.size(), lines.size());
  lines.resize(n);
  dots.resize(n);
  isPressed.assign(n, false);
  lineMatches.assign(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    ButtonExtended* dot = dots[i].get();
    if (!dot) {
      engine::logError("{}: dots[{}] is empty", name(), i);
      continue;
    }
    dot->onPress().addListener([this, i] { DotPressed(i); }, this);
    dot->onRelease().addListener([this, i] { DotReleased(i); }, this);
  }
  for (std::size_t j = 0; j < items.size(); ++j) {
    if (ButtonExtended* item = items[j].get())
      item->onEnter().addListener([this, j] { ItemEntered(j); }, this);
    else
      engine::logError("{}: items[{}] is empty", name(), j);
  }
}

void DotLinesLevel::DotPressed(std::size_t i) {
  DotHeld(i, true);
  isPressed[i] = true;
}

void DotLinesLevel::DotReleased(std::size_t i) {
  isPressed[i] = false;
  // A connected line keeps its length; only a free one shrinks back to a small square.
  if (lineMatches[i] != -1) return;
  DotHeld(i, false);
  if (engine::GameObject* line = lines[i].get()) line->transform().setSizeDelta({thickness_, thickness_});
}

void DotLinesLevel::Update() {
  engine::Vec2 screen = engine::Input::get().mousePosition();
  engine::Vec2 world = cam.get() ? cam->screenToWorldPoint({screen.x, screen.y, 0}).xy() : screen;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (isPressed[i] && lineMatches[i] == -1) MoveLineAt(i, world);
}

void DotLinesLevel::MoveLineAt(std::size_t line, engine::Vec2 position) {
  engine::GameObject* l = line < lines.size() ? lines[line].get() : nullptr;
  if (!l) return;
  float scale = canvas.get() ? canvas->transform().lossyScale().x : 1;
  LevelMechanisms::StretchLine(l->transform(), position, scale, thickness_);
}

void DotLinesLevel::ItemEntered(std::size_t j) {
  ButtonExtended* item = items[j].get();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!isPressed[i] || lineMatches[i] != -1) continue;
    Catch(item->gameObject(), false);
    lineMatches[i] = static_cast<int>(j);
    AudioManager::PlaySnap();
    // Update skips the line once it is matched, so this stretch onto the target is what stays on
    // screen.
    MoveLineAt(i, item->transform().position().xy());
    CheckWin();
  }
}

void DotLinesLevel::CheckWin() {
  if (judged_ || !AllRightItemsTaken()) return;
  // Judged once, a second later, on the lines as they stand then: a line
  // stuck meanwhile counts too, and no second verdict follows.
  judged_ = true;
  ExtensionMethods::WaitAndDo(this, kVerdictDelay, [this] {
    if (!LinesRight()) {
      LevelEffects::WrongThen(gameObject(), gameObject(), [this] { Reset(); });
      return;
    }
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
    for (auto& dot : dots)
      if (ButtonExtended* d = dot.get()) Catch(d->gameObject(), false);
  });
}

// Which line holds a target does not matter here, only that each of the four is held.
bool DotLinesLevel::AllRightItemsTaken() const {
  for (std::size_t j = 0; j < kRight; ++j)
    if (std::find(lineMatches.begin(), lineMatches.end(), static_cast<int>(j)) == lineMatches.end()) return false;
  return true;
}

bool DotLinesLevel::LinesRight() const {
  // Without this check, three stuck lines would pass the loop.
  if (lineMatches.size() < kRight) return false;
  for (std::size_t i = 0; i < lineMatches.size(); ++i) {
    bool stuck = lineMatches[i] != -1;
    if (i < kRight ? !stuck : stuck) return false;
  }
  return true;
}

void DotLinesLevel::Reset() {
  for (auto& item : items)
    if (ButtonExtended* it = item.get()) Catch(it->gameObject(), true);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Cleared before the release below, because DotReleased returns early for a connected line and
    // would leave it drawn out.
    lineMatches[i] = -1;
    // The dot's release with no pointer: it is free again, its line short.
    if (ButtonExtended* dot = dots[i].get())
      dot->OnPointerUp(nullptr);
    else
      DotReleased(i);
    if (engine::GameObject* line = lines[i].get()) MoveLineAt(i, line->transform().position().xy());
  }
  // Held through the wrong effect as well, so CheckWin can judge again only from here.
  judged_ = false;
}
