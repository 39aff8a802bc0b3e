#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Three closed whistles open when anything touches them; of the opened
// ones only the second is right, the others show the wrong effect (until
// the win, after which nothing fails).
class Level142 : public engine::Component {
 public:
  engine::Handle<TriggerEmitter> duduk1, duduk2, duduk3;
  engine::Handle<ButtonExtended> duduk1Open, duduk2Open, duduk3Open;  // hidden at start

  void Start() override;

 private:
  void Open(const engine::Handle<TriggerEmitter>& closed, const engine::Handle<ButtonExtended>& opened);

  bool over_ = false;
};

// Registers Level142 and the fields a scene fills.
void register_level142(engine::TypeRegistry& r);
