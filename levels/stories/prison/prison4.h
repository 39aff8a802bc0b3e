#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Andy's gym: a bar broken loose from the cell, a book under the black
// table's short leg, and the bar with two wheels on the white rack. With
// both finished Andy trains, and the level is won. It has no fail.
class Prison4 : public LevelBase {
 public:
  engine::AudioClipRef breakAudio;
  engine::Handle<ButtonExtended> bar1;
  engine::Handle<engine::GameObject> bar2;
  engine::Handle<TriggerEmitter> book;  // with a DraggableItem
  engine::Handle<engine::GameObject> bookSnapped;  // its image off until the book is in
  engine::Handle<engine::GameObject> blackM1, blackM2;
  engine::Handle<TriggerEmitter> horBar;  // with a DraggableItem
  engine::Handle<engine::GameObject> white2;
  engine::Handle<TriggerEmitter> wheel1, wheel2;  // either fits any wheel place
  // A wheel may be several pictures; only the first of each is tested.
  std::vector<engine::Handle<engine::GameObject>> wheelSnapped1, wheelSnapped2, wheelSnapped1_2, wheelSnapped2_2;
  engine::Handle<engine::GameObject> whiteM1, whiteM2, andyM1, andyM2;

  void Start() override;

 private:
  void BookIn(const engine::Collider2D& other);
  void BarIn(const engine::Collider2D& other);
  void WheelIn(TriggerEmitter& wheel, const engine::Collider2D& other);
  void WhiteTest();
  void FinishTest();
};

// Registers Prison4 and the fields a scene fills.
void register_prison4(engine::TypeRegistry& r);
