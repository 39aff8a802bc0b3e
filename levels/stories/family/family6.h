#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The balloon popped with the comb sets the mother dancing five arm swings;
// the girl copies each one with her left and right buttons before the
// mother's next. A missing, extra or wrong swing reloads the level.
class Family6 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bebeStartPos;
  engine::Handle<engine::GameObject> bebe;
  engine::AudioClipRef boomAudio;
  engine::AudioClipRef swishAudio;  // every swing, the mother's and the girl's
  engine::Handle<engine::GameObject> balon;
  engine::Handle<TriggerEmitter> comb;  // draggable
  engine::Handle<engine::GameObject> boom;
  float baloonTargetRot = -20;
  float baloonMoveDur = 1.5f;
  float boomDur = 0.4f;
  float armDur = 0.5f;   // one swing out; back takes as long
  float waitDur = 1;     // the pause after each of the mother's swings
  engine::Handle<ButtonExtended> btnL;
  engine::Handle<ButtonExtended> btnR;
  engine::Handle<engine::GameObject> armL;
  engine::Handle<engine::GameObject> armR;
  engine::Handle<engine::GameObject> momArmL;
  engine::Handle<engine::GameObject> momArmR;
  engine::Handle<engine::GameObject> faceSad;
  engine::Handle<engine::GameObject> faceHappy;
  std::vector<int> moves;  // the girl's swings in order: 0 left, 1 right
  bool over = false;
  bool resetted = false;

  // The mother's dance: 1 swings her right arm, 0 her left; the girl copies it.
  static constexpr int kDance[5] = {1, 0, 1, 1, 0};
  static constexpr float kSwing = 45, kWinAfter = 1;

  void Start() override;

 private:
  void Pop();
  void Swing(const engine::Handle<ButtonExtended>& button, const engine::Handle<engine::GameObject>& arm, int side);
  bool Copied(int count) const;
  void Res();

  engine::tween::TweenRef dance_;
};

// Registers Family6 and the fields a scene fills.
void register_family6(engine::TypeRegistry& r);
