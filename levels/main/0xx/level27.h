#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class Image;
class Transform;
class TypeRegistry;
}  // namespace engine

// Four switches and three lamps wired so that lamp 3 never shines with both
// others: the level is won with lamps 1 and 2 on and lamp 3 dragged away.
class Level27 : public engine::Component {
 public:
  engine::Handle<engine::Button> btn1, btn2, btn3, btn4;
  engine::Handle<engine::Image> lamba1, lamba2, lamba3;
  engine::SpriteRef lambaOn, lambaOff, btnOn, btnOff;
  bool lamba1State = false, lamba2State = false, lamba3State = false;
  bool btn1On = false, btn2On = false, btn3On = false, btn4On = false;
  bool lamba3Moved = false;
  bool over = false;

  void Start() override;
  void Update() override;

 private:
  void Switched(engine::Button& b, bool& on);
  void SetLamp(int lamp, bool on);
  bool& state(int lamp);
};

// The draggable third lamp: taken past half its parent's width or height
// it flies off that way.
class Level27_lamba3 : public engine::Component {
 public:
  engine::Handle<Level27> level27;
  engine::Transform* parent = nullptr;  // taken when the scene starts
  engine::Transform* rt = nullptr;
  bool moved = false;

  float flyDistance = 500;
  float flySpeed = 150;  // units per second

  void Start() override;
  void Update() override;
};

// Registers Level27, Level27_lamba3 and the fields a scene fills.
void register_level27(engine::TypeRegistry& r);
