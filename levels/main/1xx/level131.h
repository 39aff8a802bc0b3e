#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A matchstick figure in which one special match must move: specialMatch to
// the place named "trigger1" or "trigger2", or specialMatch2 to "trigger3".
// Every other match, and a special one let go elsewhere, springs back with
// ses. The first right move freezes every match and wins.
class Level131 : public engine::Component {
 public:
  engine::AudioClipRef ses;  // a match springing back
  engine::Handle<TriggerEmitter> specialMatch, specialMatch2;  // each with a DraggableItem
  engine::Handle<engine::GameObject> specialMachPlaced1, specialMachPlaced2, specialMachPlaced3;
  std::vector<engine::Handle<DraggableItem>> matches;  // the ordinary ones
  std::vector<engine::Vec2> startPoses;
  engine::Vec2 specialMatchStartPos{}, specialMatch2StartPos{};
  bool isTouching1 = false, isTouching2 = false, isTouching3 = false;

  static constexpr float kBackSeconds = 0.5f, kWinDelay = 1.5f;

  void Start() override;

 private:
  void Released1();
  void Released2();
  void SpringBack(TriggerEmitter& match, engine::Vec2 home);
  // The move is made: the moved match hides, its place shows, all freeze.
  void Placed(TriggerEmitter& moved, const engine::Handle<TriggerEmitter>& other,
              const engine::Handle<engine::GameObject>& place);
};

// Registers Level131 and the fields a scene fills.
void register_level131(engine::TypeRegistry& r);
