#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Betty bobs in the sea. Holding the piece of wood she drifts down the
// screen; the goal below wins, a rock on the way fails.
class Betty4 : public LevelBase {
 public:
  std::vector<engine::Handle<engine::GameObject>> rocks;  // sway
  float bettySpeed = 100;                                  // canvas units per second
  engine::Handle<engine::GameObject> bettyRT;              // set at start to betty's
  std::vector<engine::Handle<engine::GameObject>> betty1;  // her two looks without the wood
  engine::Handle<engine::GameObject> betty2;               // holding the wood
  engine::Handle<TriggerEmitter> betty;
  engine::Handle<engine::GameObject> bettyBody;  // bobs
  std::vector<engine::Handle<engine::Image>> seaLines;
  float seaLineDur = 1;

  void Start() override;
  void Update() override;

 private:
  void Touched(engine::Collider2D& other);
  bool ready_ = false;
};

// Registers Betty4 and the fields a scene fills.
void register_betty4(engine::TypeRegistry& r);
