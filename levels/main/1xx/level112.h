#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The river crossing: wolf, sheep and lettuce go from the right bank to the
// left in a boat that carries one of them, never leaving the sheep alone
// with the wolf or with the lettuce on a bank.
class Level112 : public engine::Component {
 public:
  // Where an item is: which of its three pictures is shown.
  enum Pos { Left = 0, Right = 1, Boat = 2 };

  engine::AudioClipRef snapSound;
  engine::AudioClipRef slideSound;
  engine::Handle<engine::Button> boat;
  engine::Handle<engine::GameObject> boatPosLeft;
  engine::Handle<engine::GameObject> boatPosRight;
  bool isOnLeft = false;
  bool isFloating = false;
  // Each item's pictures by Pos; each carries a button.
  std::vector<engine::Handle<engine::GameObject>> sheep;
  std::vector<engine::Handle<engine::GameObject>> marul;
  std::vector<engine::Handle<engine::GameObject>> wolf;

  static constexpr float kCrossSeconds = 1;

  void Start() override;
  // The boat goes to the other bank; no check on the way.
  void Cross();
  void CheckLost();
  // Everything back on the right bank, the boat there too.
  void Res();

 private:
  using Item = std::vector<engine::Handle<engine::GameObject>>;
  void LoadAt(Item& item, Pos bank);
  void Unload(Item& item);
  Pos BoatBank() const { return isOnLeft ? Left : Right; }
  // Once won or lost the pictures and the boat take no clicks until the
  // reset, so nothing undoes a win or wins a lost crossing.
  void SetInputOn(bool on);
};

// Registers Level112 and the fields a scene fills.
void register_level112(engine::TypeRegistry& r);
