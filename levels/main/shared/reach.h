#pragma once

#include <functional>

#include "engine/math/math.h"
#include "engine/object/object.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Component;
}  // namespace engine

// A hero the player drags in and out of a monster's reach: a collider
// tagged "Player" that the hero's trigger meets. The monster strikes on a
// clock; the level decides, this only reports and undoes.
struct LevelReach {
  // The hero's steps (the audio source on its object) sound while it is
  // dragged; the reach entering the hero's trigger calls enter, leaving it
  // calls exit. Owned by owner. The hero's DraggableItem, or nullptr
  // (logged) when the scene left the hero or its item out.
  static DraggableItem* Wire(const engine::Component& owner, const engine::Handle<TriggerEmitter>& hero,
                             std::function<void()> enter, std::function<void()> exit);

  // The blow lands: the drag in progress ends, the wrong effect comes at
  // owner's object; once it has gone the hero stands at its anchored start
  // again with its drag on, and reset runs.
  static void Hit(engine::Component& owner, DraggableItem* hero, engine::Vec2 start, std::function<void()> reset);
};
