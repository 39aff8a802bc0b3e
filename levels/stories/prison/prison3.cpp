/*
 * Wires a ball-throwing scene around one jumping figure. Start measures where the ball and the arm
 * sit relative to him, then listens for the loose ball's drop and for the throw button. The drop
 * calls BallInHands, which swaps the pictures and starts Jump; Jump restarts itself until `over`
 * is set, while LateUpdate keeps ball and arm beside him. Throw sets `over`, clears `isInHand` and
 * picks hit or miss from his height at that moment. The jump under way still runs to its end, and
 * its completion handler reads `win` to choose the last face.
 */
#include "levels/stories/prison/prison3.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// A handle that resolves to null is skipped, so callers can pass scene references unchecked.
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.get()) g->setActive(on);
}

}  // namespace

// The four objects are resolved before anything is wired: if one is missing, neither listener is
// added. The measurements must be taken here, before the ball is dragged or the jump moves him.
void Prison3::Start() {
  TriggerEmitter* loose = SceneRefs::Need(ball0, *this, "ball0");
  engine::GameObject* jumper = SceneRefs::Need(andy2, *this, "andy2");
  engine::GameObject* inPlay = SceneRefs::Need(ball, *this, "ball");
  engine::GameObject* throwing = SceneRefs::Need(arm, *this, "arm");
  if (!loose || !jumper || !inPlay || !throwing) return;
  ballY = loose->transform().anchoredPosition().y;
  // Offsets are authored distances from the jumper. With the ball at (30, 80) and him at (10, 20)
  // the offset is (20, 60), so when he rises to y 50 LateUpdate puts the ball at y 110.
  ballOffset = inPlay->transform().anchoredPosition() - jumper->transform().anchoredPosition();
  armOffset = throwing->transform().anchoredPosition() - jumper->transform().anchoredPosition();
  loose->OnTriggerEnter2d.addListener(
      [this](engine::Collider2D& other) {
        if (StoryNames::Is(other, "ballTrig")) BallInHands();
      },
      this);
  if (ButtonExtended* b = SceneRefs::Need(andyBtn, *this, "andyBtn"))
    b->onPress().addListener([this] { Throw(); }, this);
}

// The arm follows him for the whole level, but the ball follows only while `isInHand` holds;
// otherwise this would overwrite the throw's tween each frame.
void Prison3::LateUpdate() {
  engine::GameObject* jumper = andy2.get();
  if (!jumper) return;
  engine::Vec2 at = jumper->transform().anchoredPosition();
  if (engine::GameObject* b = ball.get(); b && isInHand) b->transform().setAnchoredPosition(at + ballOffset);
  if (engine::GameObject* a = arm.get()) a->transform().setAnchoredPosition(at + armOffset);
}

void Prison3::BallInHands() {
  AudioManager::PlaySnap();
  if (TriggerEmitter* loose = ball0.get()) loose->gameObject().setActive(false);
  Show(andy1, false);
  Show(andy2, true);
  Show(arm, true);
  Show(ball, true);
  Jump();
}

// One jump is two yoyo loops, up to andy2Y in 1 s and back in 1 s. The completion handler runs
// after both, so a throw made in mid-air lets him land before the standing picture returns.
void Prison3::Jump() {
  engine::GameObject* jumper = andy2.get();
  if (!jumper) return;
  StorySound::Play(*this, jumpAudio);
  engine::tween::anchorPosY(jumper->transform(), andy2Y, kJumpSeconds)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .onComplete([this] {
        if (!over) {
          Jump();
          return;
        }
        Show(andy1, true);
        Show(andy2, false);
        Show(arm, false);
        if (win && face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
      });
}

// The button is disabled first, so one throw decides the level.
void Prison3::Throw() {
  ButtonExtended* b = andyBtn.get();
  engine::GameObject* jumper = andy2.get();
  engine::GameObject* inPlay = ball.get();
  if (!b || !jumper || !inPlay) return;
  b->interactable = false;
  over = true;
  isInHand = false;
  // Height is judged against the top of the jump: with the defaults the limit is 50 - 50 = 0, so a
  // throw at y -10 misses, while one at exactly 0 goes in.
  if (jumper->transform().anchoredPosition().y < andy2Y - kHighEnough) {
    StorySound::Play(*this, failAudio);
    if (engine::GameObject* miss = SceneRefs::Need(ballTargetWrong, *this, "ballTargetWrong"))
      engine::tween::anchorPosJump(inPlay->transform(), miss->transform().anchoredPosition(), jumpY, 1, speed)
          .setEase(engine::tween::Ease::Linear);
    Res(kFailAfter);
    return;
  }
  StorySound::Play(*this, successAudio1);
  // Set at once, not on landing, because the jump may finish before the ball arrives and its
  // handler needs the result by then.
  win = true;
  engine::GameObject* hoop = SceneRefs::Need(ballTarget, *this, "ballTarget");
  if (!hoop) return;
  engine::tween::anchorPosJump(inPlay->transform(), hoop->transform().anchoredPosition(), jumpY, 1, speed)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this] {
        StorySound::Play(*this, successAudio2);
        // From the hoop the ball falls to the height where the loose ball lay when Start ran.
        if (engine::GameObject* dropped = ball.get())
          engine::tween::anchorPosY(dropped->transform(), ballY, kDropSeconds).setEase(engine::tween::Ease::Linear);
        if (guys1 && guys2) ExtensionMethods::ReplaceWith(*guys1, *guys2);
        Win(nullptr, kWinAfter);
      });
}

// `isInHand` and `win` are registered, so a scene can set their starting values; the offsets and
// ballY are left out because Start measures them.
void register_prison3(engine::TypeRegistry& r) {
  r.type<Prison3>("Prison3")
      .base<LevelBase>()
      .field("successAudio1", &Prison3::successAudio1)
      .field("successAudio2", &Prison3::successAudio2)
      .field("failAudio", &Prison3::failAudio)
      .field("jumpAudio", &Prison3::jumpAudio)
      .field("jumpY", &Prison3::jumpY)
      .field("speed", &Prison3::speed)
      .field("andy2Y", &Prison3::andy2Y)
      .field("andy1", &Prison3::andy1)
      .field("andy2", &Prison3::andy2)
      .field("andyBtn", &Prison3::andyBtn)
      .field("ball", &Prison3::ball)
      .field("arm", &Prison3::arm)
      .field("ball0", &Prison3::ball0)
      .field("ballTarget", &Prison3::ballTarget)
      .field("ballTargetWrong", &Prison3::ballTargetWrong)
      .field("face1", &Prison3::face1)
      .field("face2", &Prison3::face2)
      .field("guys1", &Prison3::guys1)
      .field("guys2", &Prison3::guys2)
      .field("isInHand", &Prison3::isInHand)
      .field("win", &Prison3::win);
}
