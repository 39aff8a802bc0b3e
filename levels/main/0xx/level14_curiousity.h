#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The draggable curiosity: the cat ("Player") meows every 5 s until
// curiosity reaches it and kills it.
class Level14_Curiousity : public engine::Component {
 public:
  engine::AudioClipRef miyav;
  engine::AudioClipRef die;
  engine::TemplateRef corr;
  engine::SpriteRef deadCat;
  engine::Handle<engine::GameObject> panel;  // the effect shows at it, under it
  bool over = false;

  // Seconds between two meows.
  float meowEvery = 5;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Meow();
};

// Registers Level14_Curiousity and the fields a scene fills.
void register_level14_curiousity(engine::TypeRegistry& r);
