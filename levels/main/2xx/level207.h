#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Two cannons, each turned through three aims (top, middle, bottom row) by
// pressing it; fired together, their shots meet in mid-air only when both
// aim at the middle row.
class Level207 : public engine::Component {
 public:
  using Row = std::vector<engine::Handle<engine::GameObject>>;  // [0] left, [1] right

  engine::AudioClipRef fireSound;
  engine::AudioClipRef expSound;
  engine::Handle<engine::GameObject> fx;  // the explosion where the shots meet
  engine::Handle<engine::GameObject> midPoint;
  engine::TemplateRef topPrefab;  // one shot
  engine::Handle<engine::Button> btn;  // fire
  Row paras;
  Row mids;
  Row bots;
  std::vector<const Row*> stuff;  // the three rows, top first
  std::vector<int> curAngles{0, 2};  // the row each cannon aims at, left first
  std::vector<float> realAngles{0, 0};  // degrees
  std::vector<engine::Handle<ButtonExtended>> tops;  // left, right; first child: where the shot starts

  void Start() override;

 private:
  // Cannon i (0 left, 1 right) turns to its next row.
  void Turn(std::size_t i);
  void Fire(engine::Button& fire);
  // Where cannon i's shot goes: the far-side marker of its row.
  engine::GameObject* AimOf(std::size_t i) const;
  engine::GameObject* Shot(std::size_t i);

  static constexpr int kRows = 3;
  static constexpr float kMeetSeconds = 0.5f;
  static constexpr float kMissSeconds = 1;
  static constexpr float kWinDelay = 1;
};

// Registers Level207 and the fields a scene fills.
void register_level207(engine::TypeRegistry& r);
