#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Animator;
class AudioSource;
class TypeRegistry;
}  // namespace engine

// The draggable cloud: brought to the crying child ("Player") it makes the
// child laugh.
class Level32_new_cloud : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::AudioSource> ciglikSource;  // the crying, then the laughter
  engine::AudioClipRef gulmeClip;

  float winDelay = 1.3f;

  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  bool done_ = false;
};

// Registers Level32_new_cloud and the fields a scene fills.
void register_level32_new_cloud(engine::TypeRegistry& r);
