#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The falling sandwich pieces caught on the bottom bread: the top bread after
// exactly four fillings wins, at any other count the sandwich falls apart.
class Emily6 : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> allItems;  // the falling pieces, the top bread among them
  engine::Handle<DraggableItem> bot;                         // the bottom bread, with a TriggerEmitter
  engine::Handle<engine::GameObject> botRT;                  // taken when the scene starts
  engine::Handle<engine::GameObject> canvas;                 // the pieces wrap around its height
  float speed = 200;                                         // canvas units per second
  float offset = 30;                                         // height step of the stack
  int count = 0;                                             // fillings stacked
  bool over = false;
  std::set<const engine::GameObject*> snappeds;
  std::map<const engine::GameObject*, engine::Vec2> startPoses;

  static constexpr int kFillings = 4;
  static constexpr float kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void OnCaught(engine::Collider2D& other);
  void Stack(engine::GameObject& piece);
  void Reset();
};

// Registers Emily6 and the fields a scene fills.
void register_emily6(engine::TypeRegistry& r);
