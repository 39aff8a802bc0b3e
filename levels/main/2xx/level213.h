#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Four players, each turned through its facings by pressing it; the go
// button passes the ball from each to where it faces, and only the right
// facings take it from player to player into the goal.
class Level213 : public engine::Component {
 public:
  using Targets = std::vector<engine::Handle<engine::GameObject>>;  // one per facing

  engine::AudioClipRef playerTurnSound;
  engine::AudioClipRef ballMoveSound;
  engine::AudioClipRef goalSound;
  engine::Handle<engine::Button> btnGo;
  engine::Handle<ButtonExtended> player1Button;
  std::vector<float> player1zAngles;  // degrees about the view axis
  Targets player1Targets;
  int player1RightIndex = 0;
  engine::Handle<ButtonExtended> player2Button;
  std::vector<float> player2zAngles;
  Targets player2Targets;
  int player2RightIndex = 0;
  engine::Handle<ButtonExtended> player3Button;
  std::vector<float> player3zAngles;
  Targets player3Targets;
  int player3RightIndex = 0;
  engine::Handle<ButtonExtended> player4Button;
  std::vector<float> player4zAngles;
  Targets player4Targets;
  int player4RightIndex = 0;
  engine::Handle<engine::GameObject> ball;
  engine::Vec2 targetPos{};
  engine::Vec3 ballStartPos{};

  void Start() override;
  // Turns the player to its next facing.
  void PlayerButtonAction(engine::GameObject& player, const std::vector<float>& angles);
  // The first facing the player has now, or 0 when it has none of them.
  int GetActiveIndex(const engine::GameObject& player, const std::vector<float>& angles) const;
  void Fail();
  void Success();
  void Res();

 private:
  struct Player {
    const engine::Handle<ButtonExtended>* button;
    const std::vector<float>* angles;
    const Targets* targets;
    const int* rightIndex;
  };
  std::vector<Player> Players() const;
  void Go(engine::Button& go);

  static constexpr const char* kSeq = "seq";
  static constexpr float kHopSeconds = 0.5f;
  static constexpr float kHopPause = 0.3f;
  static constexpr float kWrongDelay = 0.5f;
  static constexpr float kWinDelay = 1;
};

// Registers Level213 and the fields a scene fills.
void register_level213(engine::TypeRegistry& r);
