#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// People walk along a path to a door, all at once. Two coming closer than
// minDist fails; an obstacle in the way stops a person until it is taken
// away. The third through the door wins.
class Virus8 : public engine::Component {
 public:
  engine::AudioClipRef enterAudio;
  float minDist = 100;
  float speed = 200;
  std::vector<engine::Handle<engine::GameObject>> humans;  // each with a TriggerEmitter
  std::vector<engine::Handle<engine::GameObject>> targets;  // the path's two points, in order
  // Drawn lower in front: the people and the obstacles.
  std::vector<engine::Handle<engine::GameObject>> items;
  int coun = 0;
  bool over = false;
  bool resetted = false;

  static constexpr int kToWin = 3;
  static constexpr float kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void Walk(engine::GameObject& human);
  void Arrived(engine::GameObject& human);
  bool TooClose() const;
  void SortByHeight();
  void Fail();
};

// Registers Virus8 and the fields a scene fills.
void register_virus8(engine::TypeRegistry& r);
