#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class TypeRegistry;
}

// Tap every hidden spot; each found one keeps a correct mark for the rest
// of the scene. The nut turns into a squirrel when something meets its
// trigger, which finds nothing.
class Level248 : public engine::Component {
 public:
  std::vector<engine::Handle<ButtonExtended>> btns;  // the spots to find
  engine::Handle<TriggerEmitter> nut;
  engine::Handle<engine::GameObject> squirrel;  // hidden at the start
  int count = 0;                                 // spots found

  void Start() override;
  void Found(ButtonExtended& spot);

 private:
  // A found mark never goes on its own.
  static constexpr float kMarkSeconds = 1000000;
};

// Registers Level248 and the fields a scene fills.
void register_level248(engine::TypeRegistry& r);
