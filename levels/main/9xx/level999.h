#pragma once

#include "engine/object/component.h"

namespace engine {
class TypeRegistry;
}

// The script of the end-of-story scene "FinalLevel": records that the game
// has been completed and clears the reminders the game had scheduled.
class Level999 : public engine::Component {
 public:
  static constexpr const char* kGameCompleted = "game_completed";

  void Start() override;
};

// Registers Level999.
void register_level999(engine::TypeRegistry& r);
