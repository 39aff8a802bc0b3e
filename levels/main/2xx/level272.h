#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Two fans, each blocked by what lies in front of it; a fan turns only
// while nothing touches its zone. Both free cool the man down.
class Level272 : public engine::Component {
 public:
  engine::AudioClipRef ses;
  engine::Handle<engine::GameObject> faceSad;
  engine::Handle<engine::GameObject> faceHappy;
  engine::Handle<TriggerEmitter> fan1;  // the zones in front of the fans
  engine::Handle<TriggerEmitter> fan2;
  engine::Handle<engine::GameObject> fan1Turning;  // the blades
  engine::Handle<engine::GameObject> fan2Turning;
  std::vector<engine::Handle<engine::GameObject>> items;  // what blocks them

  void Start() override;
  void CheckWin();

 private:
  void Count(int& touches, int by);
  void Turn(const engine::Handle<engine::GameObject>& blades, const char* id, int touches);

  int fan1Touches = 0;  // colliders inside each zone now
  int fan2Touches = 0;
  bool over = false;

  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kFaceDelay = 0.5f;
  static constexpr float kWinDelay = 1;
};

// Registers Level272 and the fields a scene fills.
void register_level272(engine::TypeRegistry& r);
