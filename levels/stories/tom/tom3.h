#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The remote turns the man to the TV for two seconds; the fish brought to
// the cat meanwhile wins, at any other time he turns angry and it slides back.
class Tom3 : public engine::Component {
 public:
  engine::AudioClipRef blinkAudio;
  engine::Handle<ButtonExtended> button;  // the remote control
  engine::Handle<engine::GameObject> channel;
  engine::Handle<engine::GameObject> guyHeadHappy, guyHeadDistracted, guyHeadAngry;
  engine::Handle<engine::Image> catHead;
  engine::SpriteRef catSpriteHappy;
  engine::Handle<TriggerEmitter> fish;  // with a DraggableItem

  static constexpr float kWatchSeconds = 2, kSlideBackSeconds = 1, kWinAfter = 1.5f;

  void Start() override;

 private:
  void ShowHead(const engine::Handle<engine::GameObject>& head);
  void OnRemote();
  void OnFish();

  engine::Handle<DraggableItem> fishDI;
  bool isGuyDistracted = false;
  engine::Vec2 fishStartPos{};
};

// Registers Tom3 and the fields a scene fills.
void register_tom3(engine::TypeRegistry& r);
