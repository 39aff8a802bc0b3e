#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A row of letter buttons with one letter missing; the letter is hidden in
// the picture and is dragged into its place. English, Turkish and German
// each have their own piece and place; other languages wire none.
class Level114 : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Button>> buttons;  // in alphabet order: A, B, C ...
  engine::Handle<TriggerEmitter> g_en;
  engine::Handle<engine::GameObject> gPlaced_en;
  engine::Handle<TriggerEmitter> g_tr;
  engine::Handle<engine::GameObject> gPlaced_tr;
  engine::Handle<TriggerEmitter> g_de;
  engine::Handle<engine::GameObject> gPlaced_de;

  static constexpr float kWinDelay = 0.5f;

  void Start() override;

 private:
  void Placed(TriggerEmitter& piece, const engine::Handle<engine::GameObject>& shown);
};

// Registers Level114 and the fields a scene fills.
void register_level114(engine::TypeRegistry& r);
