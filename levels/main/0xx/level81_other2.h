#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class Label;
class TypeRegistry;
}  // namespace engine

// The equation X / Y = 4 with an 8 and a 2 elsewhere in the picture: the 8
// dropped on X ("Player") and the 2 on Y ("Enemy") make it true.
class Level81_other2 : public engine::Component {
 public:
  engine::AudioClipRef snapSound;
  engine::Handle<engine::Label> q;
  engine::Handle<TriggerEmitter> _8;
  engine::Handle<TriggerEmitter> _2;
  bool _8touched = false;
  bool _2touched = false;

  void Start() override;

 private:
  void Place(bool eight, engine::Collider2D& other);
};

// Registers Level81_other2 and the fields a scene fills.
void register_level81_other2(engine::TypeRegistry& r);
