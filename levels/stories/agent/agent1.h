#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/math/math.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The agent's disguise: the pen blackens the glasses, and the dark glasses
// dragged onto the head win. The cupboard opens and shuts on each tap.
class Agent1 : public engine::Component {
 public:
  engine::AudioClipRef dolapOpenAudio, dolapCloseAudio;
  engine::Handle<engine::GameObject> glass;
  engine::Handle<TriggerEmitter> glassBlack;  // draggable, hidden at the start
  engine::Handle<engine::GameObject> glassSnapped;
  engine::Handle<engine::GameObject> canvas;  // not read
  engine::Handle<engine::Image> dolap;  // carries a ButtonExtended
  engine::SpriteRef dolap1, dolap2;     // shut and open
  engine::Handle<DraggableItem> kalem;  // its object carries a TriggerEmitter
  engine::Handle<engine::GameObject> kapak;
  // Kept for the scene data; no step reads them.
  float buttonTimer = 0, mousePosChange = 0;
  float mousePosChangeAmount = 0.2f, mousePosThreshold = 3;
  engine::Vec2 lastMousePos{};
  float timerMax = 2;
  bool isShovelTouching = true;  // the pen is on "hairTrig"
  engine::Handle<engine::AudioSource> AS;  // taken when the scene starts
  bool over = false;
  // Set once the dark glasses are worn: the pen changes nothing after that,
  // so the glasses cannot be worn, and the level won, a second time.
  bool worn = false;

  void Start() override;

 private:
  void PenEnter(engine::Collider2D& other);
  void PenExit(engine::Collider2D& other);
  void CupboardTapped();
  void GlassesEnter(engine::Collider2D& other);
};

// Registers Agent1 and the fields a scene fills.
void register_agent1(engine::TypeRegistry& r);
