#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class Collider2D;
class Image;
class Label;
class TypeRegistry;
}  // namespace engine

// The dark room: the first thing brought into the level object's trigger
// fades the darkness away and shows the cat.
class Level57 : public engine::Component {
 public:
  engine::AudioClipRef ses;
  std::vector<engine::Handle<engine::Label>> texts;  // turned black once it is light
  engine::Handle<engine::Button> cat;                // the win shows at it
  engine::Handle<engine::Image> black;               // the darkness
  bool whited = false;

  float fadeSeconds = 3;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Lit();
};

// Registers Level57 and the fields a scene fills.
void register_level57(engine::TypeRegistry& r);
