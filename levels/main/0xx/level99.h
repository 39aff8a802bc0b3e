#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class Image;
class TypeRegistry;
}  // namespace engine

// A match and three candles: the match lights one candle and is spent; a
// lit candle dragged onto another lights it, and two lit candles win.
class Level99 : public engine::Component {
 public:
  engine::Handle<engine::Image> kibrit;  // the match, tagged "Player"
  engine::SpriteRef kibirOff;            // the spent match
  engine::Handle<TriggerEmitter> mum1;   // the candles, tagged "Enemy"
  engine::Handle<TriggerEmitter> mum2;
  engine::Handle<TriggerEmitter> mum3;
  engine::SpriteRef mumYanan;  // a lit candle
  bool isKibritOff = false;
  int count = 0;
  bool isMum1On = false;
  bool ismum2On = false;
  bool ismum3On = false;
  engine::Vec2 mum1StartPos{};
  engine::Vec2 mum2StartPos{};
  engine::Vec2 mum3StartPos{};
  bool over = false;

  float returnTime = 0.5f;
  float winDelay = 1;

  void Start() override;

 private:
  struct Candle {
    engine::Handle<TriggerEmitter>* emitter;
    bool* lit;
    engine::Vec2* startPos;
  };
  Candle candle(int k);
  void Touched(int k, engine::Collider2D& other);
  void Light(const Candle& c);
  void Solved();
};

// Registers Level99 and the fields a scene fills.
void register_level99(engine::TypeRegistry& r);
