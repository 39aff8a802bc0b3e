/*
 * Lets the player turn four figures and then sends the ball from one chosen target to the next.
 * PlayerButtonAction steps a figure through its list of angles; the rotation itself is the stored
 * choice, which GetActiveIndex later reads back as an index. Go turns the four indices into hops
 * and plays them as one sequence, checking each hop after its pause. A wrong hop leads through
 * Fail to Res, which restores the ball and the button; the last hop, if right, leads to Success.
 */
#include "levels/main/2xx/level213.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

bool Faces(const engine::GameObject& player, float angle) {
  engine::Quat a = player.transform().rotation(), b = engine::Quat::euler({0, 0, angle});
  // The dot product of two unit quaternions is 1 when they are the same rotation. The limit allows
  // about 0.16 degrees of difference, enough to absorb rounding after a rotation is set and read
  // back.
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w > 0.999999f;
}

}  // namespace

// The entries are pointers to this component's members, so the list is cheap to rebuild and shows
// current values. Its order is the order of the pass.
std::vector<Level213::Player> Level213::Players() const {
  return {{&player1Button, &player1zAngles, &player1Targets, &player1RightIndex},
          {&player2Button, &player2zAngles, &player2Targets, &player2RightIndex},
          {&player3Button, &player3zAngles, &player3Targets, &player3RightIndex},
          {&player4Button, &player4zAngles, &player4Targets, &player4RightIndex}};
}

void Level213::Start() {
  // Overwrites any value the scene gave, and has to happen before the first pass, since Res puts
  // the ball back here.
  if (engine::GameObject* b = SceneRefs::Need(ball, *this, "ball")) ballStartPos = b->transform().position();
  // The lambda copies the pointer to the angles, not the Player entry, because the list made by
  // Players is gone after the loop while the member it points to stays.
  for (const Player& p : Players())
    if (ButtonExtended* button = SceneRefs::Need(*p.button, *this, "playerButton"))
      button->onPress().addListener(
          [this, button, angles = p.angles] { PlayerButtonAction(button->gameObject(), *angles); }, this);
  SceneRefs::OnClick(btnGo, *this, "btnGo", [this](engine::Button& go) { Go(go); });
}

void Level213::PlayerButtonAction(engine::GameObject& player, const std::vector<float>& angles) {
  // An empty list has no angle to turn to, and the lookup of angles[next] below relies on at least
  // one.
  if (angles.empty()) return;
  std::size_t now = 0;
  for (std::size_t i = 0; i < angles.size(); ++i)
    if (Faces(player, angles[i])) now = i;
  // Wraps at the end: with three angles, index 2 goes to 0. A figure at no listed angle counts as
  // index 0, so its next press gives angles[1].
  std::size_t next = now + 1 < angles.size() ? now + 1 : 0;
  player.transform().setRotation(engine::Quat::euler({0, 0, angles[next]}));
  PlayLevelClip(*this, playerTurnSound);
}

int Level213::GetActiveIndex(const engine::GameObject& player, const std::vector<float>& angles) const {
  for (std::size_t i = 0; i < angles.size(); ++i)
    if (Faces(player, angles[i])) return static_cast<int>(i);
  // A rotation that matches no entry counts as the first choice, so the result is never negative
  // and Go needs to check just the upper end.
  return 0;
}

void Level213::Go(engine::Button& go) {
  engine::GameObject* theBall = SceneRefs::Need(ball, *this, "ball");
  if (!theBall) return;
  // Every hop is read now: turning a player during the pass changes nothing.
  struct Hop {
    engine::Vec3 to;
    bool right;
  };
  // The whole pass is collected before anything moves. One missing target returns early, with the
  // ball at rest and the button still working.
  std::vector<Hop> hops;
  for (const Player& p : Players()) {
    ButtonExtended* button = SceneRefs::Need(*p.button, *this, "playerButton");
    int at = button ? GetActiveIndex(button->gameObject(), *p.angles) : 0;
    engine::GameObject* target =
        at < static_cast<int>(p.targets->size()) ? (*p.targets)[static_cast<std::size_t>(at)].get() : nullptr;
    if (!target) {
      engine::logError("{}: no target {} for a player", name(), at);
      return;
    }
    hops.push_back({target->transform().position(), at == *p.rightIndex});
  }
  // Locked only once the pass is sure to start; Res unlocks it after a failed one.
  go.setInteractable(false);
  // Linear over the whole pass, so each hop takes its 0.5 s and each pause its 0.3 s; the hops
  // themselves keep the default ease.
  engine::tween::Sequence& seq =
      engine::tween::sequence().setId(kSeq).setTarget(this).setEase(engine::tween::Ease::Linear);
  PlayButtonClick();
  for (std::size_t k = 0; k < hops.size(); ++k) {
    // The ball keeps its own z, so the targets' depth doesn't affect how it is drawn.
    engine::Vec3 to{hops[k].to.x, hops[k].to.y, theBall->transform().position().z};
    seq.append(engine::tween::move(theBall->transform(), to, kHopSeconds).onStart([this] {
      PlayLevelClip(*this, ballMoveSound);
    }));
    seq.appendInterval(kHopPause);
    bool last = k + 1 == hops.size();
    // Values are copied in because hops is a local that is gone when the callback runs. Four hops
    // with their pauses take 4 x 0.8 = 3.2 seconds, and Success comes at the end of that.
    seq.appendCallback([this, right = hops[k].right, last] {
      // The ball does reach a wrong target before failing there. Fail kills the rest of the
      // sequence, so getting to the last hop means the earlier ones were right.
      if (!right) Fail();
      else if (last) Success();
    });
  }
}

void Level213::Fail() {
  engine::tween::TweenSystem::of(context()).kill(kSeq);
  // Resetting is left to the callback, so the ball stays at the wrong target until then.
  LevelEffects::WrongAfter(*this, kWrongDelay, [this] { Res(); });
}

void Level213::Res() {
  // Res can also be called by name while the ball is moving; a hop still running would overwrite
  // the position set next.
  engine::tween::TweenSystem::of(context()).kill(kSeq);
  if (engine::GameObject* b = ball.get()) b->transform().setPosition(ballStartPos);
  if (engine::Button* go = btnGo.get()) go->setInteractable(true);
}

// The go button isn't unlocked here, so a solved level can't start another pass.
void Level213::Success() {
  PlayLevelClip(*this, goalSound);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level213(engine::TypeRegistry& r) {
  r.type<Level213>("Level213")
      .field("playerTurnSound", &Level213::playerTurnSound)
      .field("ballMoveSound", &Level213::ballMoveSound)
      .field("goalSound", &Level213::goalSound)
      .field("btnGo", &Level213::btnGo)
      .field("player1Button", &Level213::player1Button)
      .field("player1zAngles", &Level213::player1zAngles)
      .field("player1Targets", &Level213::player1Targets)
      .field("player1RightIndex", &Level213::player1RightIndex)
      .field("player2Button", &Level213::player2Button)
      .field("player2zAngles", &Level213::player2zAngles)
      .field("player2Targets", &Level213::player2Targets)
      .field("player2RightIndex", &Level213::player2RightIndex)
      .field("player3Button", &Level213::player3Button)
      .field("player3zAngles", &Level213::player3zAngles)
      .field("player3Targets", &Level213::player3Targets)
      .field("player3RightIndex", &Level213::player3RightIndex)
      .field("player4Button", &Level213::player4Button)
      .field("player4zAngles", &Level213::player4zAngles)
      .field("player4Targets", &Level213::player4Targets)
      .field("player4RightIndex", &Level213::player4RightIndex)
      .field("ball", &Level213::ball)
      .field("targetPos", &Level213::targetPos)
      .field("ballStartPos", &Level213::ballStartPos)
      .method("Fail", &Level213::Fail)
      .method("Success", &Level213::Success)
      .method("Res", &Level213::Res);
}
