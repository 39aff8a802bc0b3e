#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class RotateableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The secret safe: the candlestick turned far enough slides the bookshelf
// aside, the safe behind it opens on a tap, and its ID card shown to the
// screen wins.
class Agent13 : public LevelBase {
 public:
  engine::AudioClipRef idVermeAudio, kasaOpenAudio, slideAudio;
  engine::Handle<RotateableItem> samdan;  // the candlestick
  engine::Handle<ButtonExtended> safeClosed;
  engine::Handle<engine::GameObject> safeOpen;
  engine::Handle<TriggerEmitter> id;  // the card, draggable
  engine::Handle<engine::GameObject> books, booksTarget;
  engine::Handle<engine::GameObject> screen;  // its image comes on for the card

  static constexpr float kTurnedAt = 85, kTurnedTo = 90, kSlideSeconds = 1;

  void Start() override;
  void Update() override;

 private:
  void CardEnter(engine::Collider2D& other);
};

// Registers Agent13 and the fields a scene fills.
void register_agent13(engine::TypeRegistry& r);
