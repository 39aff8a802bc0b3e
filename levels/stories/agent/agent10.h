#pragma once

#include <string>
#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class Button;
class Collider2D;
class GameObject;
class Label;
class TypeRegistry;
}  // namespace engine

// The villain's name: letter tiles dragged into the slots, and the check
// button compares what the slots spell with the answer. Right wins; wrong
// shows the wrong effect and play goes on.
class Agent10 : public LevelBase {
 public:
  engine::Handle<engine::Button> btn;
  std::vector<engine::Handle<TriggerEmitter>> texts;   // draggable tiles, a letter on each first child
  std::vector<engine::Handle<engine::Label>> textContents;  // taken when the scene starts
  std::vector<engine::Handle<engine::GameObject>> places;   // the slots, in answer order
  std::vector<engine::Handle<engine::Label>> placeds;       // the letter in each slot, or none
  std::string answer = "EDDIE";

  void Start() override;
  void LateUpdate() override;

  // What the slots spell, a space for an empty one.
  std::string Spelled() const;

 private:
  int SlotOf(const engine::Collider2D& other) const;
  void TileEnter(size_t tile, engine::Collider2D& other);
  void TileExit(size_t tile, engine::Collider2D& other);
  void Check();
};

// Registers Agent10 and the fields a scene fills.
void register_agent10(engine::TypeRegistry& r);
