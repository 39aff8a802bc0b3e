#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// Noughts and crosses with X to move: every open square lets O answer and
// win. The O on the corner is only a piece lying there: dragged off, it
// frees the corner square, where X wins.
class Level287 : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> lines;  // 0 and 1 O's winning lines, 2 X's
  engine::Handle<engine::GameObject> oCorner;             // the O piece that can be dragged
  engine::Handle<TriggerEmitter> oTrig;                    // on the corner square, under the O piece
  std::vector<engine::Handle<ButtonExtended>> btns;       // the open squares
  engine::Handle<engine::GameObject> hiddenO;
  engine::Handle<engine::GameObject> hiddenX;
  engine::Handle<ButtonExtended> specialBtn;  // the corner square

  void Start() override;
  void PlaceX(int index);

 private:
  void PlaceOnCorner();
  void SetButtons(bool on);
  void ShowLine(std::size_t index, bool on);
  void ClearBoard();

  engine::Vec2 oCornerPos{};
  // A move shows its answer until the board is cleared, and the corner
  // wins once: the corner stays shut meanwhile.
  bool answering_ = false;
  bool over_ = false;

  static constexpr float kAnswerSeconds = 1;
};

// Registers Level287 and the fields a scene fills.
void register_level287(engine::TypeRegistry& r);
