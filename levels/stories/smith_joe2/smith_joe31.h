#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A gunman shoots Smith a few seconds in, unless the hat knocked down at the
// start has landed on his head by then; he drops his gun, and the gun
// dragged to Smith wins.
class SmithJoe31 : public LevelBase {
 public:
  engine::AudioClipRef weaponFallAudio, smithFallAudio, bulletAudio, fallAudio, kapakAudio;
  engine::Handle<engine::GameObject> bullet;  // hidden at the start
  engine::Handle<engine::GameObject> bulletTarget;
  engine::Handle<engine::Image> guy;
  engine::SpriteRef guy2;
  engine::Handle<TriggerEmitter> gun;  // hidden; draggable once it has fallen
  engine::Handle<engine::GameObject> hatSnapped;
  engine::Handle<DraggableItem> hat;  // its object carries a TriggerEmitter
  engine::Handle<engine::GameObject> smith, smith2;
  float delay = 5;

  void Start() override;
  // Bound to the opening animation's event: the hat may be taken now.
  void HatDrop();

 private:
  void ShotCheck();
  void HatTouches(engine::Collider2D& other);
  void GunTouches(engine::Collider2D& other);
};

// Registers SmithJoe31 and the fields a scene fills.
void register_smith_joe31(engine::TypeRegistry& r);
