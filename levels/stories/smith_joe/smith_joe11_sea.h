#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class RawImage;
class TypeRegistry;
}  // namespace engine

// The sea behind the sea levels: scrolls its picture sideways for as long as
// it is switched on, so switching it off leaves the sea where it is.
class SmithJoe11Sea : public engine::Component {
 public:
  float speed = 10;  // texture widths per second; negative scrolls the other way
  engine::Handle<engine::RawImage> im;

  void Update() override;
};

// Registers SmithJoe11Sea and the fields a scene fills.
void register_smith_joe11_sea(engine::TypeRegistry& r);
