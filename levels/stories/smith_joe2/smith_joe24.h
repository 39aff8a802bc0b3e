#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Smith walks off towards the right awning: opened, it bounces him to the
// left one, and that one into the hay. Whatever is not ready when he gets
// there drops him.
class SmithJoe24 : public LevelBase {
 public:
  engine::AudioClipRef dieAudio, touchGuneslikAudio, startAudio, openGuneslikAudio;
  engine::Handle<engine::GameObject> smith;
  std::vector<engine::Handle<engine::GameObject>> smithTargets;  // the right awning's stop, the left one's
  float jumpPower = 100;
  float smithSpeed = 100;
  engine::Handle<ButtonExtended> tentR, tentL;
  engine::Handle<engine::GameObject> tentR2, tentL2;
  float floorY = 0, carY = 0;
  engine::Handle<TriggerEmitter> hay;
  engine::Handle<engine::GameObject> haySnapped;

  void Start() override;

 private:
  engine::GameObject* Target(int i) const;
  void AtRightAwning();
  void AtLeftAwning();
  void AtTheHay();
  void Drop(float y);
};

// Registers SmithJoe24 and the fields a scene fills.
void register_smith_joe24(engine::TypeRegistry& r);
