#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Only holds the scene's references; the shovel and the bone play the level.
class Level69 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bump;
  engine::Handle<engine::GameObject> hole;
  engine::Handle<engine::GameObject> dog;
  engine::Handle<engine::GameObject> dog2;
  engine::Handle<engine::Image> kid;
  engine::SpriteRef kidHappy;
};

// The shovel: on the mound ("Player") it digs a hole, as often as it likes.
class Level69_shovel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> hole;
  engine::Handle<engine::GameObject> bump;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The bone: given to the dog ("Enemy") it is gone, and dog and child are
// happy.
class Level69_bone : public engine::Component {
 public:
  engine::Handle<engine::GameObject> dog;
  engine::Handle<engine::GameObject> dog2;
  engine::Handle<engine::GameObject> kid;
  engine::Handle<engine::GameObject> kidSmile;
  bool over = false;

  float winDelay = 1;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level69, its shovel and bone, and the fields a scene fills.
void register_level69(engine::TypeRegistry& r);
