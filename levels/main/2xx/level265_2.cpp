/*
 * Lets the player draw lines between dots, one at a time, and polls each frame for the finished
 * shape. A dot is known by its index, which is shared by dots, dotConnections and isHovering.
 * Pressed creates the line and stores it in curLine, Update keeps its free end at the pointer, and
 * Released either ties it to a second dot or destroys it.
 */
#include "levels/main/2xx/level265_2.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/line.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/spawn.h"

void Level265_2::Start() {
  SceneRefs::Need(canvas, *this, "canvas");
  SceneRefs::Need(midDot, *this, "midDot");
  // Sized before the listeners are added, since these index both lists; whatever a scene stored in
  // them is replaced.
  dotConnections.assign(dots.size(), 0);
  isHovering.assign(dots.size(), false);
  for (std::size_t i = 0; i < dots.size(); ++i) {
    ButtonExtended* dot = dots[i].get();
    // An empty entry keeps its place, so the other indices still match, but its count stays 0 and
    // Done stays false.
    if (!dot) {
      engine::logError("{}: dots[{}] is empty", name(), i);
      continue;
    }
    dot->onEnter().addListener([this, i] { isHovering[i] = true; }, this);
    dot->onExit().addListener([this, i] { isHovering[i] = false; }, this);
    dot->onPress().addListener([this, i] { Pressed(i); }, this);
    dot->onRelease().addListener([this, i] { Released(i); }, this);
  }
}

void Level265_2::Pressed(std::size_t i) {
  // A dot with its two lines starts no more; the press may still drag it.
  if (dotConnections[i] >= kLinesPerDot || curLine.get()) return;
  engine::GameObject* c = canvas.get();
  ButtonExtended* dot = dots[i].get();
  if (!c || !dot) return;
  engine::GameObject* made = LevelSpawn::At(*this, linePrefab, dot->transform().position());
  Line* line = made ? made->getComponent<Line>() : nullptr;
  if (!line) {
    // Without a Line the new object is of no use, so it is removed rather than left in the scene.
    if (made) {
      engine::logError("{}: linePrefab has no Line", name());
      made->context().destroy(*made);
    }
    return;
  }
  line->Init(*c);
  line->startTarget = dot->gameObject();
  // Puts the free end at the pointer now instead of leaving it until the next Update.
  line->SetEndPosToMouse();
  curLine = line;
  lineStart_ = i;
}

void Level265_2::Released(std::size_t i) {
  Line* line = curLine.get();
  // Only the dot that started the line may finish it; a release reported by another dot is
  // ignored.
  if (!line || i != lineStart_) return;
  // Cleared first, so that either outcome leaves the level ready for a new line and Update stops
  // moving this one.
  curLine = nullptr;
  for (std::size_t j = 0; j < dots.size(); ++j) {
    ButtonExtended* other = dots[j].get();
    // Lifting over the starting dot makes no line. If several others are hovered, the first in
    // list order gets it.
    if (j == lineStart_ || !isHovering[j] || !other) continue;
    AudioManager::PlaySnap();
    // A line counts at both its ends: three dots joined in a triangle by three lines have 2 each.
    ++dotConnections[lineStart_];
    ++dotConnections[j];
    line->endTarget = other->gameObject();
    return;
  }
  line->context().destroy(line->gameObject());
}

bool Level265_2::Done() const {
  if (!std::all_of(dotConnections.begin(), dotConnections.end(), [](int n) { return n == kLinesPerDot; }))
    return false;
  engine::GameObject* mid = midDot.get();
  // The sign is dropped, so with the default of 100 a y of -120 passes as well as 120, while 80
  // does not.
  return mid && std::abs(mid->transform().anchoredPosition().y) >= midDotMinY;
}

void Level265_2::Update() {
  if (over) return;
  if (Line* line = curLine.get(); line && engine::Input::get().getMouseButton(0)) line->SetEndPosToMouse();
  if (!Done()) return;
  // Latched before the win is scheduled, as Done would hold again on the next frame.
  over = true;
  // Switched off where it is: no release, no return.
  if (engine::GameObject* mid = midDot.get())
    if (auto* drag = mid->getComponent<DraggableItem>()) drag->setEnabled(false);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level265_2(engine::TypeRegistry& r) {
  r.type<Level265_2>("Level265_2")
      .field("canvas", &Level265_2::canvas)
      .field("midDotMinY", &Level265_2::midDotMinY)
      .field("midDot", &Level265_2::midDot)
      .field("dots", &Level265_2::dots)
      .field("dotConnections", &Level265_2::dotConnections)
      .field("isHovering", &Level265_2::isHovering)
      .field("linePrefab", &Level265_2::linePrefab)
      .field("curLine", &Level265_2::curLine)
      .field("over", &Level265_2::over);
}
