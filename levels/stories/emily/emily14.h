#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The sun raised until the rooster crows, and the window open once the crow
// is over: Emily wakes up.
class Emily14 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> nota;  // the music note, hidden at start
  engine::Handle<engine::GameObject> notaTarget1, notaTarget2;
  float notaSpeed = 150;  // canvas units per second
  engine::AudioClipRef emilyAudio, horozAudio, windowOpenAudio, windowCloseAudio;
  engine::Handle<engine::GameObject> window;  // the sash the player slides
  float windowOpenY = 100, windowClosedY = 20;
  engine::Handle<TriggerEmitter> sun;  // with a DraggableItem
  engine::Handle<engine::Image> horoz;
  engine::SpriteRef hozor1, hozor2;  // the rooster quiet, crowing
  engine::Handle<engine::GameObject> emily;  // awake Emily, hidden at start
  bool isHorozPlaying = false;
  bool over = false;
  bool isWindowOpen = false;

  static constexpr float kCrowSeconds = 2, kWinAfter = 1.5f;

  void Start() override;
  void Update() override;

 private:
  void SunUp();
  void SunDown();
  void NoteOn();
  bool Crowing() const;
};

// Registers Emily14 and the fields a scene fills.
void register_emily14(engine::TypeRegistry& r);
