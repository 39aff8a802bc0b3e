#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A can, an anvil and two decoys: the can put on its spot on the board,
// then the anvil dropped on its target above it falls and crushes the can.
class Level116 : public engine::Component {
 public:
  static constexpr float kWinDelay = 3;

  engine::Handle<DraggableItem> brid;  // a decoy
  engine::Handle<DraggableItem> epil;  // a decoy ("epıl" in scene data)
  engine::Handle<DraggableItem> ket;   // the piece; its object also carries a TriggerEmitter
  engine::Handle<engine::Image> ketImage;  // the piece's picture, a child of the piece
  engine::Handle<DraggableItem> anvil;     // its object also carries a TriggerEmitter
  engine::Handle<engine::GameObject> ketOnTaht;  // where the piece sits on the board
  engine::Handle<engine::GameObject> anvilFallPos;  // where the anvil falls to
  bool ketSnapped = false;
  bool anvilTouch = false;

  void Start() override;
  void LateUpdate() override;

 private:
  void dropKet();
  void dropAnvil();
  void imageHome();

  bool falling_ = false;
};

// Registers Level116 and the fields a scene fills.
void register_level116(engine::TypeRegistry& r);
