#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class TypeRegistry;
}  // namespace engine

// A food chain of a leaf, a grasshopper ("cekirge"), a mouse and a cat: the
// leaf is fed to the grasshopper, the grasshopper to the mouse and the mouse
// to the cat, each carried to its eater. Any other meeting is wrong and, when
// its effect has gone, everything starts over.
class Level117 : public engine::Component {
 public:
  static constexpr float kWinDelay = 1;

  engine::Handle<TriggerEmitter> cat;
  engine::Handle<TriggerEmitter> mouse;
  engine::Handle<TriggerEmitter> cekirge;
  engine::Handle<TriggerEmitter> leaf;
  bool catFed = false;
  bool mouseFed = false;
  bool cekirgeFed = false;
  bool catDragging = false;
  bool mouseDragging = false;
  bool cekirgeDragging = false;
  bool leafDragging = false;
  engine::Vec2 catStartPos{};
  engine::Vec2 mouseStartPos{};
  engine::Vec2 cekirgeStartPos{};
  engine::Vec2 leafStartPos{};

  void Start() override;
  // Everything back to the start: released, shown, unfed, in place.
  void Res();

 private:
  struct Item {
    engine::Handle<TriggerEmitter>& emitter;
    bool& dragging;
    engine::Vec2& startPos;
    bool* fed;  // the leaf eats nothing
    const char* field;
  };
  Item items(int i);
  void meet(int i, const engine::Collider2D& other);
  void wrongAt(TriggerEmitter& item);
};

// Registers Level117 and the fields a scene fills.
void register_level117(engine::TypeRegistry& r);
