#pragma once

#include <array>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}  // namespace engine

// A figure of 15 matchsticks: a touch or a swipe over a stick removes it,
// and the sticks left must be exactly the answer figure (another one in
// Spanish and Italian). Reaching the removal limit without it shows the
// wrong effect and puts every stick back.
class Level80_new : public engine::Component {
 public:
  static constexpr std::size_t kSticks = 15;
  // Per stick index: true stays, false is removed.
  using Answer = std::array<bool, kSticks>;
  static const Answer kAnswer;           // all languages but Spanish and Italian
  static const Answer kAnswerEsIt;

  std::vector<engine::Handle<ButtonExtended>> sticks;  // exactly 15, in the scene's order
  engine::AudioClipRef deleteSound;
  int count = 0;  // removals since the last reset

  // 5 in Spanish and Italian, else 6.
  int countMax() const;

  void Start() override;

  bool IsCompleted() const;
  // Every stick stops listening.
  void Dis();
  // The wrong effect, and the whole figure back.
  void Res();

 private:
  void Remove(ButtonExtended& stick);
};

// Registers Level80_new and the fields a scene fills.
void register_level80_new(engine::TypeRegistry& r);
