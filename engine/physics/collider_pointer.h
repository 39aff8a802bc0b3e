#pragma once

#include "engine/context/system.h"
#include "engine/math/math.h"
#include "engine/object/object.h"

namespace engine {

class Context;
class Input;
class GameObject;

// Pointer callbacks on objects with 2D colliders, for the mouse (the first
// touch) seen through the main camera. Each frame, right after the input
// state:
//   - the pressed object gets OnMouseUp when the button goes up, wherever
//     the pointer is then;
//   - while the button is held, the object of the topmost collider under the
//     pointer is the hovered one: OnMouseExit goes to the one it leaves and
//     OnMouseEnter to the one it comes over (a phone has no pointer without
//     a finger, so lifting the finger exits too);
//   - when the button goes down, the hovered object (after its enter) gets
//     OnMouseDown; in every later frame of that press it gets OnMouseDrag.
// Callbacks reach the switched-on components of the collider's object.
// Without a main camera nothing is hovered or pressed.
//
// Made with the first collider that comes into play (or by of()), after the
// input state.
class ColliderPointer : public System {
 public:
  static ColliderPointer& of(Context& ctx);

  ColliderPointer(Context& ctx, Input& input);

  void beginFrame() override;

  // What the pointer presses and is over now, if anything.
  GameObject* pressed() const { return pressed_.get(); }
  GameObject* hovered() const { return hovered_.get(); }

  // The object of the topmost collider under a screen point through the
  // main camera, or nullptr.
  GameObject* pick(Vec2 screen) const;

 private:
  enum class Call { Down, Drag, Up, Enter, Exit };
  static void send(const Handle<GameObject>& g, Call call);

  Context* ctx_;
  Input* input_;
  Handle<GameObject> pressed_;
  Handle<GameObject> hovered_;
};

}  // namespace engine
