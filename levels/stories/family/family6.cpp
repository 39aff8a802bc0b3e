/*
 * Plays a copying game on a prepared timeline: the mother's swings and the checks of the girl's
 * answers are callbacks and tweens in one sequence. Start builds it paused, and Pop sets it going
 * when the comb meets the balloon. Button presses go through Swing, which appends to moves; at
 * each check Copied compares that list with the start of kDance. A mismatch kills the sequence and
 * reloads, and the fifth match wins.
 */
#include "levels/stories/family/family6.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Family6::Start() {
  // The dance is laid out now and waits, paused, for the pop.
  // Its timeline runs unwarped, so the checks fall 2 s apart.
  engine::tween::Sequence& dance = engine::tween::sequence();
  dance.setTarget(this).setEase(engine::tween::Ease::Linear);
  dance.appendInterval(waitDur);
  // With the default durations a swing takes 1 s out and back and the pause 1 s more. The swings
  // start 1, 3, 5, 7 and 9 s after the pop and their checks fall at 3, 5, 7, 9 and 11 s, each just
  // as the next swing begins.
  for (int k = 0; k < 5; ++k) {
    const auto& arm = kDance[k] == 1 ? momArmR : momArmL;
    // A missing arm drops its swing and sound, but the pause and the check stay, so the girl still
    // has to make that move.
    if (engine::GameObject* a = arm.get()) {
      dance.appendCallback([this] { StorySound::Play(*this, swishAudio); });
      dance.append(engine::tween::localRotate(a->transform(), {0, 0, kDance[k] == 1 ? kSwing : -kSwing}, armDur)
                       .setLoops(2, engine::tween::LoopType::Yoyo));
    }
    dance.appendInterval(waitDur);
    dance.appendCallback([this, k] {
      // k is captured by value, so each check keeps its own number: the first wants one move, the
      // last five.
      if (!Copied(k + 1)) {
        // Killed before the reload so that the later checks do not run on a lost game.
        dance_.kill();
        Res();
        return;
      }
      if (k < 4) return;
      // Set before the buttons are locked for good: the girl's last arm may still be swinging
      // back, and its unlock tests over.
      over = true;
      for (auto* b : {&btnL, &btnR})
        if (ButtonExtended* button = b->get()) button->interactable = false;
      FamilyObjects::Swap(faceSad, faceHappy);
      GameManager::WinGame(transform(), kWinAfter);
    });
  }
  dance.pause();
  // The callbacks reach the sequence through dance_, which is in place before Pop can start it.
  dance_ = dance;

  // The baby walks in holding the balloon.
  if (engine::GameObject* baby = SceneRefs::Need(bebe, *this, "bebe"))
    if (engine::GameObject* from = SceneRefs::Need(bebeStartPos, *this, "bebeStartPos")) {
      // The place set in the scene is the end of the walk, so it has to be read before the baby is
      // moved to its start.
      const engine::Vec2 end = baby->transform().anchoredPosition();
      baby->transform().setAnchoredPosition(from->transform().anchoredPosition());
      engine::tween::anchorPos(baby->transform(), end, baloonMoveDur);
    }
  if (engine::GameObject* b = SceneRefs::Need(balon, *this, "balon"))
    engine::tween::localRotate(b->transform(), {0, 0, baloonTargetRot}, baloonMoveDur)
        .setEase(engine::tween::Ease::Linear);

  if (TriggerEmitter* c = SceneRefs::Need(comb, *this, "comb"))
    c->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "balon")) Pop();
        },
        this);
  if (ButtonExtended* l = SceneRefs::Need(btnL, *this, "btnL"))
    l->onPress().addListener([this] { Swing(btnL, armL, 0); }, this);
  if (ButtonExtended* r = SceneRefs::Need(btnR, *this, "btnR"))
    r->onPress().addListener([this] { Swing(btnR, armR, 1); }, this);
}

void Family6::Pop() {
  StorySound::Play(*this, boomAudio);
  FamilyObjects::Swap(balon, boom);
  engine::GameObject* b = boom.get();
  TriggerEmitter* c = comb.get();
  if (b && c) {
    b->transform().setPosition(c->transform().position());
    // Grows from nothing to 1.5 and, with the second Yoyo loop, shrinks back to nothing, so the
    // burst needs no step to hide it: 0.8 s in all by default.
    b->transform().setLocalScale({0, 0, 0});
    engine::tween::scale(b->transform(), 1.5f, boomDur)
        .setEase(engine::tween::Ease::OutExpo)
        .setLoops(2, engine::tween::LoopType::Yoyo);
  }
  // Outside the check above, so the dance starts even if the burst cannot be shown.
  if (engine::tween::Tween* dance = dance_.get()) dance->play();
}

void Family6::Swing(const engine::Handle<ButtonExtended>& button, const engine::Handle<engine::GameObject>& arm,
                    int side) {
  ButtonExtended* b = button.get();
  if (!b) return;
  // Locked until this arm has swung back.
  b->interactable = false;
  StorySound::Play(*this, swishAudio);
  // Recorded at the press, not when the arm is back, so a swing begun just before a check counts
  // for it. The two buttons lock separately, so left and right may overlap.
  moves.push_back(side);
  engine::GameObject* a = arm.get();
  auto unlock = [this, button] {
    if (ButtonExtended* again = button.get(); again && !over) again->interactable = true;
  };
  // With no arm there is no tween to finish, so the button is freed at once; the move has already
  // been counted.
  if (!a) {
    unlock();
    return;
  }
  engine::tween::localRotate(a->transform(), {0, 0, side == 1 ? kSwing : -kSwing}, armDur)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .onComplete(unlock);
}

bool Family6::Copied(int count) const {
  // The length must match exactly, which catches both missing and extra swings and keeps the index
  // below in range. For a count of 3, {1, 0, 1} passes while {1, 0} and {1, 0, 1, 1} fail. count
  // must not exceed the five entries of kDance.
  if (static_cast<int>(moves.size()) != count) return false;
  for (int i = 0; i < count; ++i)
    if (moves[static_cast<std::size_t>(i)] != kDance[i]) return false;
  return true;
}

void Family6::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_family6(engine::TypeRegistry& r) {
  r.type<Family6>("Family6")
      .field("bebeStartPos", &Family6::bebeStartPos)
      .field("bebe", &Family6::bebe)
      .field("boomAudio", &Family6::boomAudio)
      .field("swishAudio", &Family6::swishAudio)
      .field("balon", &Family6::balon)
      .field("comb", &Family6::comb)
      .field("boom", &Family6::boom)
      .field("baloonTargetRot", &Family6::baloonTargetRot)
      .field("baloonMoveDur", &Family6::baloonMoveDur)
      .field("boomDur", &Family6::boomDur)
      .field("armDur", &Family6::armDur)
      .field("waitDur", &Family6::waitDur)
      .field("btnL", &Family6::btnL)
      .field("btnR", &Family6::btnR)
      .field("armL", &Family6::armL)
      .field("armR", &Family6::armR)
      .field("momArmL", &Family6::momArmL)
      .field("momArmR", &Family6::momArmR)
      .field("faceSad", &Family6::faceSad)
      .field("faceHappy", &Family6::faceHappy);
}
