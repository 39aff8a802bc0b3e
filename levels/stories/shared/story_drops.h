#pragma once

#include <functional>
#include <string>

class TriggerEmitter;

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The drop-on-target convention of the story levels: a dragged piece (a
// DraggableItem and a TriggerEmitter on one object) that reaches its
// target's trigger snaps onto it.
struct StoryDrops {
  // The snap: the snap sound, then the loose piece is hidden and the copy
  // that already sits in place is shown (ReplaceWith), so the piece stops
  // following the finger.
  static void Snap(engine::GameObject& piece, engine::GameObject& placed);

  // Wires piece's trigger, owned by owner: a collider whose object is named
  // exactly target (StoryNames::Is) snaps the piece onto placed, then
  // onSnapped runs; any other collider does nothing.
  static void SnapOnto(const engine::Component& owner, TriggerEmitter& piece, std::string target,
                       engine::GameObject& placed, std::function<void()> onSnapped = {});
};
