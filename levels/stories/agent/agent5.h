#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A search picture: each hidden thing is a button, ringed when found; all
// of them found wins.
class Agent5 : public engine::Component {
 public:
  engine::AudioClipRef findAudio;
  std::vector<engine::Handle<ButtonExtended>> btns;
  std::vector<engine::Handle<engine::GameObject>> circles;  // same order as btns, hidden
  int count = 0;

  static constexpr float kWinAfter = 1;

  void Start() override;

 private:
  void Found(size_t i);
};

// Registers Agent5 and the fields a scene fills.
void register_agent5(engine::TypeRegistry& r);
