#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Cars race along the road past a man who wants to cross. The crossing
// piece brought within kSnap of its slot (dropped or still held) snaps in:
// the cars stop and the man walks across. The level's own audio source is
// the traffic.
class Level238 : public engine::Component {
 public:
  engine::AudioClipRef ses;
  engine::Handle<engine::GameObject> car1;
  engine::Handle<engine::GameObject> car2;
  engine::Handle<DraggableItem> path;  // the crossing piece
  engine::Handle<engine::GameObject> pathPos;
  engine::Handle<engine::GameObject> man;
  engine::Handle<engine::GameObject> manNextPos;
  engine::Handle<engine::GameObject> car1Pos;
  engine::Handle<engine::GameObject> car2Pos;

  void Start() override;
  void Update() override;

 private:
  void Success();

  static constexpr float kSnap = 30;  // world units
  static constexpr float kCar1To = -500;
  static constexpr float kCar1Seconds = 1.3f;
  static constexpr float kCar2To = 1250;
  static constexpr float kCar2Seconds = 1.2f;
  static constexpr float kWalkSeconds = 3;
  static constexpr float kSesAfter = 0.25f;
  static constexpr float kWinAfter = 3.5f;
};

// Registers Level238 and the fields a scene fills.
void register_level238(engine::TypeRegistry& r);
