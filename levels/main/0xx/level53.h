#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// A 5 x 5 grid of cells switched on and off by tapping; it is right when
// every row and every column holds its number of lit cells.
class Level53 : public engine::Component {
 public:
  static constexpr int kSize = 5;

  engine::AudioClipRef turnOnSound;
  engine::AudioClipRef turnOffSound;
  engine::Handle<engine::Button> submit;
  engine::SpriteRef white;   // an unlit cell
  engine::SpriteRef yellow;  // a lit cell
  // Row by row: cell i lies in row i / 5 and column i % 5.
  std::vector<engine::Handle<engine::Button>> buttons;
  std::vector<bool> buttonStates;  // made when the scene starts, all unlit

  void Start() override;
  void SetButtonState(int button, bool state);
  // True when the lit cells match the count of every row and column.
  bool CheckGameOver() const;
};

// Marks a cell of the grid; it has nothing to do.
class Level53_button : public engine::Component {};

// Registers Level53, Level53_button and the fields a scene fills.
void register_level53(engine::TypeRegistry& r);
