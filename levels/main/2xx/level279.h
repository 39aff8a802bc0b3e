#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A ninja's drill: three swipe moves in a fixed order (0, 1, then 2), each
// with a touch of its own. The seven swipe options of item map to the
// moves by direction; which window is which is the scene's.
class Level279 : public engine::Component {
 public:
  static constexpr int kMoveOfOption[] = {1, 0, 1, 1, 0, 2, 2};
  static constexpr float kWinDelay = 0.5f;

  engine::AudioClipRef ses;
  engine::Handle<engine::Image> ninja;
  std::vector<engine::SpriteRef> ninjaSprites;  // the poses after moves 0 and 1
  engine::Handle<SwipeableItem> item;
  int count = 0;        // moves made
  bool isFresh = true;  // no move since the pointer was last released

  void Start() override;
  void Update() override;
  void Swipe(int move);
};

// Registers Level279 and the fields a scene fills.
void register_level279(engine::TypeRegistry& r);
