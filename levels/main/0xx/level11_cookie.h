#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The draggable cookie: home ("Player") wins, the wire ("Enemy") sends it
// back with a sound.
class Level11_Cookie : public engine::Component {
 public:
  engine::AudioClipRef telSound;
  engine::TemplateRef correctIcon;
  // The level's object; the win shows under it.
  engine::Handle<engine::GameObject> lv11;
  engine::Vec2 startPos{};
  engine::Transform* rt = nullptr;

  // Anchored bounds the cookie stays within.
  float maxX = 400;
  float minY = -40;

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool home_ = false;
};

// Registers Level11_Cookie and the fields a scene fills.
void register_level11_cookie(engine::TypeRegistry& r);
