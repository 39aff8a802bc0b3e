#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Button;
class Collider2D;
class Label;
class TypeRegistry;
}  // namespace engine

// The answer is -999 on a pad that takes three digits: the minus sign is a
// piece the player drags onto the typed 999.
class Level76 : public engine::Component {
 public:
  engine::AudioClipRef snapSound;
  int maxLength = 3;
  engine::Handle<engine::Label> inputField;
  // The button at index i types the digit i.
  std::vector<engine::Handle<engine::Button>> numpadButtons;
  engine::Handle<engine::Button> clearButton;
  engine::Handle<engine::Button> okButton;
  // On the minus piece, whose object also carries a DraggableItem.
  engine::Handle<TriggerEmitter> minus;
  engine::Vec2 minusStartPos{};
  bool over = false;

  // What the field shows: the typed digits, or "-999".
  const std::string& text() const { return text_; }

  void Start() override;

 private:
  void MinusStays(engine::Collider2D& other);
  void BringMinusBack();
  void Ok(const std::string& typed);

  std::string text_;
};

// Registers Level76 and the fields a scene fills.
void register_level76(engine::TypeRegistry& r);
