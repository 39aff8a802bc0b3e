#pragma once

#include <string>

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Component;
}  // namespace engine

// The bricks Smith and Joe drop on the henchmen's heads.
struct BrickDrop {
  // Keeps inside true while brick's trigger overlaps the object named
  // exactly zone; the listeners belong to owner.
  static void Track(const engine::Component& owner, TriggerEmitter& brick, std::string zone, bool& inside);

  // A brick let go off its target falls to the ground at fallPos (anchored
  // y) and can be picked up again once it lies there; one let go on or
  // below the ground stays where it is.
  static void Miss(DraggableItem& brick, float fallPos);
};
