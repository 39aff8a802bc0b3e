#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class RotateableItem;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A mask lying the wrong way beside a man: turned with two fingers to
// upright it locks, and dragged onto him it covers his face.
class Virus2 : public engine::Component {
 public:
  // Its object also carries a trigger box, a DraggableItem, a TriggerEmitter
  // and the button that handles the turn.
  engine::Handle<RotateableItem> mask;
  engine::Handle<engine::Image> guy;
  engine::SpriteRef guyMasked;
  bool isRotated = false;
  engine::Handle<DraggableItem> maskDI;

  static constexpr float kLockFrom = 170, kLockTo = 190, kLocked = 180, kWinAfter = 1.5f;

  void Start() override;
  void Update() override;

 private:
  void Covered();
};

// Registers Virus2 and the fields a scene fills.
void register_virus2(engine::TypeRegistry& r);
