#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Three holes, each with a mouse, a cover and a valve. A tapped mouse ducks
// and half a second later pops up in the next open hole; a valve turns only
// while its hole is empty. Once a ducking mouse finds every hole covered,
// the level is won.
class Level120 : public engine::Component {
 public:
  static constexpr float kWinDelay = 1;

  engine::Handle<ButtonExtended> fare1;  // the mice; shown means a mouse is in the hole
  engine::Handle<ButtonExtended> fare2;
  engine::Handle<ButtonExtended> fare3;
  engine::Handle<ButtonExtended> vana1;  // the valves
  engine::Handle<ButtonExtended> vana2;
  engine::Handle<ButtonExtended> vana3;
  engine::Handle<engine::GameObject> kapak1;  // the covers; shown means the hole is closed
  engine::Handle<engine::GameObject> kapak2;
  engine::Handle<engine::GameObject> kapak3;
  engine::AudioClipRef valveAudio;
  engine::AudioClipRef fareIn;
  engine::AudioClipRef fareOut;

  void Start() override;

 private:
  void ValvePressed(int hole);
  void MousePressed(int hole);
  void PopUpAfter(int hole);
  ButtonExtended* Mouse(int hole) const;
  engine::GameObject* Cover(int hole) const;

  bool over_ = false;  // the win is on its way; a later check wins nothing
};

// Registers Level120 and the fields a scene fills.
void register_level120(engine::TypeRegistry& r);
