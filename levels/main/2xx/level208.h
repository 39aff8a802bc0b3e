#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The box rolls over in two quarter turns: the phone turned onto its right
// side, then upside down. Each turn shows the next box picture.
class Level208 : public engine::Component {
 public:
  engine::AudioClipRef rotateSound, rotateSound2;
  std::vector<engine::Handle<engine::GameObject>> boxes;  // before, between and after the turns
  int state = 0;  // 0 waits for landscape right, 1 for upside down, 2 done

  static constexpr float kWinDelay = 1.5f;

  void Update() override;

 private:
  void Swap(std::size_t from, std::size_t to);
};

// Registers Level208 and the fields a scene fills.
void register_level208(engine::TypeRegistry& r);
