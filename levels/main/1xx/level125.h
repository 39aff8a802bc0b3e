#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class Label;
class TypeRegistry;
}  // namespace engine

// Three pieces of the word "victory" lie apart; tapped in their order they
// write it piece by piece. A piece out of turn is wrong, and the word
// starts again once the wrong effect has gone.
class Level125 : public engine::Component {
 public:
  static constexpr float kWinDelay = 1;

  engine::Handle<engine::Label> t;  // the word written so far, empty at start
  engine::Handle<engine::Button> vic;
  engine::Handle<engine::Button> to;
  engine::Handle<engine::Button> ry;

  void Start() override;

 private:
  void Vic(engine::Button& piece);
  void To(engine::Button& piece);
  void Ry(engine::Button& piece);
  // The pieces joined so far, from "victory_1" up to "victory_<count>".
  std::string Word(int count) const;
  void Write(int count, engine::Button& piece);
  void Wrong(engine::Button& piece);
  void SetPiecesOn(bool on);
};

// Registers Level125 and the fields a scene fills.
void register_level125(engine::TypeRegistry& r);
