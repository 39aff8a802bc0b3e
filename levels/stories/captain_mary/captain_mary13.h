#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class ShakeDetector;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The cave roof: hold its left part and shake the phone, and only the right
// part falls, onto the spider. Shaken without holding, both parts fall and
// the crewman under the left one is hit: fail. Only the first shake counts.
class CaptainMary13 : public LevelBase {
 public:
  engine::AudioClipRef batAudio, fallAudio;
  engine::Handle<ButtonExtended> button;  // held to keep the left part up
  engine::Handle<ShakeDetector> shakeDetector;
  engine::Handle<engine::GameObject> left, right;        // the two parts of the roof
  engine::Handle<engine::GameObject> leftPos, rightPos;  // where each lands
  engine::Handle<engine::GameObject> spider1, spider2;
  engine::Handle<engine::GameObject> front;  // hidden; shown in front after the fall
  std::vector<engine::Handle<engine::GameObject>> face1, face2;
  engine::Handle<engine::GameObject> guy;

  static constexpr float kFall = 1, kSpiderHit = 0.5f;

  void Start() override;

 private:
  void Shaken();
  void Faces();
  void LeftFell();
};

// Registers CaptainMary13 and the fields a scene fills.
void register_captain_mary13(engine::TypeRegistry& r);
