#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// She loves me, she loves me not: each swipe on the daisy sends one of its
// 8 petals flying and switches the boy's and the girl's faces. After the
// eighth, the petal in the girl's hair can be swiped too, and that one
// makes both laugh.
class Level196 : public engine::Component {
 public:
  static constexpr int kPetals = 8;
  static constexpr float kFlyDistance = 200;  // anchored units
  static constexpr float kFlySeconds = 1;
  static constexpr float kWinDelay = 1.5f;

  engine::AudioClipRef leafSound;
  engine::AudioClipRef laughSound;
  engine::AudioClipRef girlLaughSound;
  engine::Handle<SwipeableItem> daisy;
  engine::Handle<SwipeableItem> hairLeaf;
  std::vector<engine::Handle<engine::GameObject>> leaves;  // in plucking order
  engine::Handle<engine::Image> boy;
  engine::Handle<engine::Image> girl;
  std::vector<engine::SpriteRef> botSprite;   // 0 first face, 1 happy
  std::vector<engine::SpriteRef> girlSprite;  // 0 first face, 1 happy
  int count = 0;

  void Start() override;

 private:
  void DaisySwiped();
  void HairSwiped();
  // Flies a petal off by kFlyDistance along a unit direction, fading it out.
  static void Fly(engine::GameObject& petal, engine::Vec2 direction);
  // Index of the sprite the image shows, 0 when it shows neither.
  static int FaceOf(const engine::Image& face, const std::vector<engine::SpriteRef>& sprites);
  static void ShowFace(engine::Image* face, const std::vector<engine::SpriteRef>& sprites, int index);
};

// Registers Level196 and the fields a scene fills.
void register_level196(engine::TypeRegistry& r);
