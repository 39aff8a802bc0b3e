#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A big snowball (tagged "Player") and small ones to drag into it: each
// small ball that touches it vanishes and the big one grows a step towards
// snowBallMaxScale; when every small ball has merged the level wins.
class Level140 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> snowBall;  // its transform is the big ball's
  std::vector<engine::Handle<TriggerEmitter>> balls;  // each with a DraggableItem and a first child (its shadow)
  float snowBallMaxScale = 4;
  float snowBallMinScale = 1;  // the big ball's x scale at start
  int count = 0;
  engine::AudioClipRef karSes;

  static constexpr float kGrowSeconds = 0.5f, kWinDelay = 1;

  void Start() override;

  // The big ball's scale after n of the small balls merged.
  float ScaleAfter(int n) const;

 private:
  void Merge(TriggerEmitter& ball, engine::Collider2D& other);
};

// Registers Level140 and the fields a scene fills.
void register_level140(engine::TypeRegistry& r);
