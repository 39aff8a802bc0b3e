#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class AudioSource;
class Image;
class TypeRegistry;
}  // namespace engine

// The cat meows at the closed door until the phone is turned to landscape
// left: the door opens and its collider comes on. What then ends the level
// through that collider is the scene's: in ours, Level33_kedi.
class Level33 : public engine::Component {
 public:
  engine::Handle<engine::Image> door;  // its object carries a box collider, off at first
  engine::SpriteRef doorOpen;
  engine::Handle<engine::Image> kedi;  // the cat
  engine::SpriteRef kediSmile;
  engine::AudioClipRef miyav;
  engine::Handle<engine::AudioSource> miyavSource;  // added when the scene starts
  bool opened = false;

  float meowEvery = 3;

  void Start() override;
  void Update() override;

 private:
  void Meow();
};

// The draggable cat: brought into the open door ("Player") it goes in, and
// the level is won a second later at the door.
class Level33_kedi : public engine::Component {
 public:
  engine::Handle<engine::GameObject> door;
  bool over = false;

  float winDelay = 1;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level33, Level33_kedi and the fields a scene fills.
void register_level33(engine::TypeRegistry& r);
