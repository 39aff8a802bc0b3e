#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A closed sugar box: open it with its button, then turn the phone to
// landscape left and back to portrait three times; each turn pours three
// sugar cubes out and the third wins.
class Level81 : public engine::Component {
 public:
  enum class State : int { Closed = 0, Waiting1, Dropped1, Waiting2, Dropped2, Waiting3, Dropped3 };

  engine::Handle<engine::Button> openBtn;
  engine::Handle<engine::Image> kap;
  engine::SpriteRef kap3;  // the box opened
  engine::SpriteRef kap2;  // after the first pour
  engine::SpriteRef kap1;  // after the second pour
  engine::Handle<engine::GameObject> throwPoint;  // where the cubes appear
  engine::TemplateRef sugarPrefab;  // a cube with a Rigidbody2D
  float throwPower = 500;
  State state = State::Closed;

  void Start() override;
  void Update() override;

  // Three cubes out of the box, 0.2 s apart.
  void ThrowSugars();

 private:
  void Open();
  void Throw();
  void Show(const engine::SpriteRef& sprite);
};

// Registers Level81 and the fields a scene fills.
void register_level81(engine::TypeRegistry& r);
