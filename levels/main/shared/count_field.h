#pragma once

#include "engine/object/object.h"

namespace engine {
class Label;
}

// The count behind a level's plus/minus counter (its `currentCount`): a
// negative value is refused, any other is stored and shown in decimal.
struct CountField {
  static void Set(int& count, const engine::Handle<engine::Label>& field, int value);
};
