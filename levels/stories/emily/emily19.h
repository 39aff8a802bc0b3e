#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/animation_curve.h"

class ButtonExtended;
class DraggableItem;
class EmilyImage;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Three finds, in any order: the tree shaken three times, the stone moved
// off its place, the snow scrubbed away with the broom for two seconds.
class Emily19 : public engine::Component {
 public:
  engine::AudioClipRef emilyAudio, chickenAudio;
  engine::AnimationCurve testCurve;  // the tree's shake
  engine::Handle<engine::GameObject> tree;
  engine::Handle<engine::GameObject> canvas;
  engine::Handle<EmilyImage> emily;
  engine::Handle<ButtonExtended> treeButton;
  engine::Handle<TriggerEmitter> stone;  // dragged
  engine::Handle<DraggableItem> shovel;  // with a TriggerEmitter
  engine::Handle<engine::GameObject> snow;
  float buttonTimer = 0;     // seconds of shovelling
  float mousePosChange = 0;  // smoothed pointer movement per frame
  float mousePosChangeAmount = 0.2f;
  float mousePosThreshold = 3;  // canvas units per frame
  engine::Vec2 lastMousePos{};
  float timerMax = 2;
  bool isSnow = false;
  bool isStone = false;
  bool isTree = false;
  bool isShovelTouching = true;
  engine::Handle<engine::GameObject> treeFront;
  int treeTouchCount = 0;
  engine::Handle<engine::AudioSource> AS;  // the shovelling sound
  bool over = false;

  static constexpr int kShakes = 3;
  static constexpr float kShakeAngle = 3, kShakeSeconds = 0.5f, kRevealSeconds = 1, kRevealDrop = -75;
  static constexpr float kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void OnTree();
};

// Registers Emily19 and the fields a scene fills.
void register_emily19(engine::TypeRegistry& r);
