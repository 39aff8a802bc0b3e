#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Zombies chase Joe; with the sewer's lid dragged away, those that walk over
// the hole fall in. Five falls win; a zombie that reaches Joe loses.
class Joe7 : public engine::Component {
 public:
  engine::AudioClipRef zombieFallAudio;
  float zombieSpeed = 150;  // units a second
  std::vector<engine::Handle<engine::GameObject>> zombies;  // still chasing
  engine::Handle<TriggerEmitter> joe;                        // with a DraggableItem
  engine::Handle<TriggerEmitter> sewer;
  std::vector<engine::Handle<engine::GameObject>> items;  // drawn by height: Joe and the zombies
  engine::Handle<engine::Image> joeFace;
  engine::SpriteRef joeHappySprite;
  bool over = false;
  int count = 0;  // zombies fallen
  engine::Handle<engine::GameObject> joeRT;
  bool isSewerOpen = false;
  engine::Handle<engine::AudioSource> AS;  // Joe being dragged
  bool resetted = false;

  static constexpr int kFallsToWin = 5;
  static constexpr float kWinAfter = 1.5f, kFallSeconds = 0.3f;

  void Start() override;
  void Update() override;

 private:
  bool Chasing(const engine::GameObject& zombie) const;
  void Fell(engine::GameObject& zombie);
  void Res();
};

// Registers Joe7 and the fields a scene fills.
void register_joe7(engine::TypeRegistry& r);
