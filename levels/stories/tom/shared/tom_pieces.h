#pragma once

#include "engine/object/object.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
}  // namespace engine

// What the cat's levels do to their pieces.
struct TomPieces {
  // The DraggableItem beside a piece's emitter, or null.
  static DraggableItem* DragOf(const engine::Handle<TriggerEmitter>& piece);
  // Hides one object and shows the other; nothing when either is gone.
  static void Swap(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to);
};
