#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The trainer shows a routine one move at a time by hand sign: up raises the
// arms, down jumps. Each move copied with its button, exactly one inside its
// window, and the whole routine wins; a missing, extra or wrong move loses.
class Fitness14 : public LevelBase {
 public:
  engine::AudioClipRef fingerAudio, swishAudio;
  float armDur = 0.5f;  // one stroke of a move; a move goes out and back
  float waitDur = 1;    // a sign shows this long, then a rest of half of it
  engine::Handle<ButtonExtended> btnUp, btnDown;
  engine::Handle<engine::GameObject> armL, armR, body, legL, legR;
  engine::Handle<engine::Image> hand;
  engine::SpriteRef handIdle, handUp, handDown;
  std::vector<int> moves;         // the player's, 0 up and 1 down
  std::vector<int> correctMoves;  // the routine, from the scene
  std::vector<engine::Handle<engine::GameObject>> exp;

  static constexpr int kUp = 0, kDown = 1;
  static constexpr float kSwing = 45, kJump = 100, kWinAfter = 1;

  void Start() override;

 private:
  void Sign(std::size_t i);
  void Check(std::size_t i);
  void Rest();
  void Up();
  void Down();
  void Swing(const engine::Handle<engine::GameObject>& limb, float by, const engine::Handle<ButtonExtended>& button);
  void Hand(const engine::SpriteRef& sprite);
};

// Registers Fitness14 and the fields a scene fills.
void register_fitness14(engine::TypeRegistry& r);
