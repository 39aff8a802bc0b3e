#pragma once

#include <memory>
#include <vector>

#include "core/components/draggable_item.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

// Sends a group of draggable items back to where they stood when the scene
// started, every time one of them is let go (a Disable counts). A press
// stops that item's move back where it is.
class DraggableItemResetter : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> resetSound;
  float dur = 1;
  std::vector<engine::Handle<DraggableItem>> items;
  std::vector<engine::Vec2> pos;  // world x, y of each item at start, by index

  void Start() override;

 private:
  void sendBack(size_t index);
};
