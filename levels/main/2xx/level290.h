#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A crying baby and a television: the remote's first press brings sport,
// the press after that the children's channel, and the baby laughs. The
// level's own audio source plays the crying.
class Level290 : public engine::Component {
 public:
  engine::AudioClipRef babyLaughSound;
  engine::AudioClipRef ses1;  // the sport channel
  engine::AudioClipRef ses2;  // the children's channel
  engine::Handle<engine::GameObject> babyCry;
  engine::Handle<engine::GameObject> babyHappy;
  engine::Handle<engine::Image> tv;
  engine::SpriteRef sportChannelSPrite;
  engine::SpriteRef childChannelSPrite;
  engine::Handle<ButtonExtended> remote;

  void Start() override;

 private:
  void Pressed(ButtonExtended& button);

  static constexpr float kCalmAfter = 0.5f;
  static constexpr float kWinAfter = 1;
};

// Registers Level290 and the fields a scene fills.
void register_level290(engine::TypeRegistry& r);
