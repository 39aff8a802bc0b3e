#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class BoxCollider2D;
class Button;
class Image;
class TypeRegistry;
}  // namespace engine

// The fridge: its button opens it, and only then does its collider let the
// elephant in.
class Level26 : public engine::Component {
 public:
  engine::Handle<engine::Image> fridge;
  engine::SpriteRef fridgeOpen;
  engine::Handle<engine::Button> btn;
  engine::Handle<engine::BoxCollider2D> fridgeColl;  // off until the fridge is open

  void Start() override;
};

// The draggable elephant: into the open fridge ("Player") it goes, and the
// level is won a second later.
class Lv26_fil : public engine::Component {
 public:
  engine::TemplateRef corr;
  engine::Handle<engine::Image> fridge;
  engine::SpriteRef fridgeOpen;  // the fridge with the elephant in it
  bool over = false;

  float winDelay = 1;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level26, Lv26_fil and the fields a scene fills.
void register_level26(engine::TypeRegistry& r);
