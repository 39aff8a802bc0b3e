#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class AudioSource;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The box opened, the sheep shorn a second for each piece of wool, and four
// pieces put on the shivering Emily.
class Emily3 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> sheep;
  engine::AudioClipRef boxOpenAudio, woolAudio;
  engine::Handle<engine::AudioSource> AS;  // the shearing sound
  engine::Handle<ButtonExtended> boxClosed;
  engine::Handle<engine::GameObject> boxOpen;
  engine::Handle<DraggableItem> shears;  // with a TriggerEmitter
  std::vector<engine::Handle<engine::GameObject>> woolPoses;  // on Emily, in order of arrival
  std::vector<engine::Handle<TriggerEmitter>> wools;         // each with a DraggableItem
  engine::Handle<engine::GameObject> sheepPos;                // where shorn wool comes from
  engine::Handle<engine::GameObject> emily;
  engine::Handle<engine::Image> emilyFace;
  engine::SpriteRef emilyHappy;
  int count = 0;
  int snapCount = 0;
  bool isShearsTouching = false;
  float timer = 0;
  engine::tween::TweenRef t;  // the sheep's wobble

  static constexpr int kWools = 4;
  static constexpr float kSecondsPerWool = 1, kFlySeconds = 0.5f, kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void Shear();
  void PutOn(TriggerEmitter& wool);
  void Shearing(bool on);
};

// Registers Emily3 and the fields a scene fills.
void register_emily3(engine::TypeRegistry& r);
