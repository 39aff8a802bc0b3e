#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Three apples on a tree: each accepted shake (at most one every 1.5 s)
// drops the next one, and the player moves the basket to catch it. The
// outcome comes 2.5 s after the third drop: all three caught wins, else
// the wrong effect and the apples back on the tree.
class Level189 : public engine::Component {
 public:
  engine::AudioClipRef catchSound;
  float appleFallSpeed = 250;  // canvas units per second
  // The apples on the tree, each with its own audio source (the falling
  // sound), and their pictures in the basket, hidden at start.
  std::vector<engine::Handle<TriggerEmitter>> apples;
  std::vector<engine::Handle<engine::GameObject>> applesInBasket;
  std::vector<engine::Vec2> pos;  // the apples' world start positions
  int countInBasket = 0;
  int count = 0;  // apples dropped
  bool canShake = true;

  static constexpr int kApples = 3;
  static constexpr float kShakePause = 1.5f, kDecideDelay = 2.5f, kFallTo = -5000;

  void Start() override;
  void OnShake();
  void Res();

 private:
  void Caught(std::size_t i);
};

// Registers Level189, the fields a scene fills and its methods.
void register_level189(engine::TypeRegistry& r);
