#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class RotateableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A man sneezes three seconds in. His arm turned up in front of his face
// before then locks, and the sneeze goes into the elbow; otherwise the
// droplets spray out and the level fails.
class Virus11 : public engine::Component {
 public:
  engine::AudioClipRef hapsuAudio;
  std::vector<engine::Handle<engine::GameObject>> all;  // hidden at the win
  engine::Handle<engine::GameObject> winImg;
  engine::Handle<RotateableItem> arm;
  engine::Handle<engine::GameObject> head1, head2;
  engine::Handle<engine::Image> drops;  // hidden at the start
  bool over = false;
  bool snapped = false;
  float timer = 0;
  float timerMax = 3;
  bool resetted = false;

  static constexpr float kLockAbove = 70, kLocked = 72, kSprayFor = 1, kSprayScale = 1.3f, kWinAfter = 1;

  void Update() override;

 private:
  void Sneeze();
};

// Registers Virus11 and the fields a scene fills.
void register_virus11(engine::TypeRegistry& r);
