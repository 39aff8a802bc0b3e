#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The circuit: three buttons turn their line pieces and the missing piece
// goes into its gap; with every piece right the main button turns green,
// and pressing it wins.
class Agent14 : public LevelBase {
 public:
  engine::AudioClipRef greenAudio;
  float moveSpeed = 50;  // degrees per second
  engine::Handle<ButtonExtended> btn1;
  engine::Handle<engine::GameObject> line1;
  bool isBtn1 = false;  // the piece is (turning) the right way
  engine::Handle<ButtonExtended> btn2;
  engine::Handle<engine::GameObject> line2;
  bool isBtn2 = false;
  engine::Handle<TriggerEmitter> line3;  // the missing piece, draggable
  engine::Handle<engine::GameObject> line3Placed;
  engine::Handle<ButtonExtended> btn4;
  engine::Handle<engine::GameObject> line4;
  bool isBtn4 = false;
  engine::Handle<ButtonExtended> btn;  // the main button
  engine::SpriteRef btnRed, btnGreen;

  void Start() override;

 private:
  // Kills the piece's turn and turns it to rightAngle or wrongAngle by its
  // flag, which then flips.
  void Turn(engine::Handle<engine::GameObject>& line, bool& flag, float rightAngle, float wrongAngle);
  void Check();
};

// Registers Agent14 and the fields a scene fills.
void register_agent14(engine::TypeRegistry& r);
