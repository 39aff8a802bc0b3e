/*
 * Takes Smith along a route of poses by timed presses, past a henchman who has to be knocked out
 * by a brick first. Pressed drives a small state machine: slide to pose 0, jump to 1, slide to 2,
 * jump to 3, slide to 4 and win. The first two slides end in Fall unless a jump cuts them short.
 * The brick runs beside this through Released and Hit, and the two meet in the second jump, which
 * looks at whether the henchman's face has been swapped.
 */
#include "levels/stories/smith_joe/smith_joe6.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/smith_joe/shared/brick_drop.h"

void SmithJoe6::Start() {
  ButtonExtended* s = SceneRefs::Need(smith, *this, "smith");
  if (s) {
    smithRT = &s->gameObject();
    s->onPress().addListener([this] { Pressed(); }, this);
  }
  if (TriggerEmitter* b = SceneRefs::Need(brick1, *this, "brick1")) {
    BrickDrop::Track(*this, *b, "brickTrig1", isTOuching1);
    if (auto* d = b->gameObject().getComponent<DraggableItem>())
      d->DragEndedEvent.addListener([this] { Released(); }, this);
  }
}

// A missing Smith or a pose beyond the list counts as not near, so the press does nothing. A
// distance of exactly distReq is still near enough.
bool SmithJoe6::near(int pose) const {
  engine::GameObject* s = smithRT.get();
  engine::GameObject* p = pose < static_cast<int>(poses.size()) ? poses[static_cast<std::size_t>(pose)].get() : nullptr;
  return s && p &&
         engine::Vec2::distance(s->transform().anchoredPosition(), p->transform().anchoredPosition()) <= distReq;
}

// The end of the slide is the deadline for the next jump when fallsAtTheEnd is set; otherwise
// reaching the pose wins. The duration follows from the distance, as smithSpeed is units per
// second.
void SmithJoe6::Slide(int to, bool fallsAtTheEnd) {
  engine::GameObject* s = smithRT.get();
  engine::GameObject* p = to < static_cast<int>(poses.size()) ? poses[static_cast<std::size_t>(to)].get() : nullptr;
  if (!s || !p) return;
  StorySound::Play(*this, slideAudio);
  auto& slide = engine::tween::anchorPos(s->transform(), p->transform().anchoredPosition(), smithSpeed)
                    .setSpeedBased()
                    .setEase(engine::tween::Ease::Linear);
  if (fallsAtTheEnd) {
    slide.onComplete([this] { Fall(); });
  } else {
    slide.onComplete([this] {
      over = true;
      Win();
    });
  }
}

void SmithJoe6::Jump(int to) {
  engine::GameObject* s = smithRT.get();
  engine::GameObject* p = to < static_cast<int>(poses.size()) ? poses[static_cast<std::size_t>(to)].get() : nullptr;
  if (!s || !p) return;
  StorySound::Play(*this, jumpAudio);
  // Ends the running slide, which would otherwise keep pulling Smith along and finish in Fall
  // during the jump.
  engine::tween::TweenSystem::of(context()).kill(&s->transform());
  // No case in Pressed matches -1, so presses in the air do nothing. Landing on pose 1 sets state
  // 2, while after pose 3 it stays at -1 for the last slide.
  state = -1;
  engine::tween::anchorPosJump(s->transform(), p->transform().anchoredPosition(), 200, 1, 1)
      .setTarget(this)
      .onComplete([this, to] {
        AudioManager::PlaySnap();
        if (to == 1) {
          state = 2;
          Slide(2, true);
        } else if (!over) {
          Slide(4, false);
        }
      });
}

void SmithJoe6::Fall() {
  engine::GameObject* s = smithRT.get();
  if (!s) return;
  StorySound::Play(*this, fallAudio);
  // Blocks further presses and makes a brick released from now on count as a miss.
  over = true;
  engine::Transform& t = s->transform();
  engine::tween::anchorPos(t, {t.anchoredPosition().x - 100, fallPos}, 1).setTarget(this);
  engine::tween::rotate(t, {0, 0, 90}, 1, engine::tween::RotateMode::WorldAxisAdd).setTarget(this).onComplete([this] {
    Res(0);
  });
}

void SmithJoe6::Pressed() {
  if (over) return;
  switch (state) {
    case 0:
      state = 1;
      Slide(0, true);
      break;
    case 1:
      // A press too early is ignored without penalty, and the slide goes on, so the player can try
      // again before its end.
      if (near(0)) Jump(1);
      break;
    case 2:
      if (!near(2)) break;
      Jump(3);
      // Hit swaps this face in, so while it is inactive the henchman is still awake and sees the
      // jump. The jump itself starts either way.
      if (engine::GameObject* awake = badGuy1Face2.get(); awake && !awake->activeSelf()) Spotted();
      break;
    default:
      break;
  }
}

// Smith's jump takes a second and the henchman starts to hop after half of one, so Res(1) comes
// about 1.5 seconds after the press. Without badGuy1 it is not called.
void SmithJoe6::Spotted() {
  over = true;
  ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
    if (engine::GameObject* mark = disclaimMark.get())
      engine::tween::scale(mark->transform(), 1.0f, 0.5f).setEase(engine::tween::Ease::OutBack).setTarget(this);
    engine::GameObject* guy = badGuy1.get();
    if (!guy) return;
    engine::tween::anchorPos(guy->transform(), {0, 150}, 0.5f)
        .setRelative()
        .setLoops(2, engine::tween::LoopType::Yoyo)
        .setTarget(this)
        .onComplete([this] { Res(1); });
  });
}

void SmithJoe6::Released() {
  TriggerEmitter* b = brick1.get();
  auto* d = b ? b->gameObject().getComponent<DraggableItem>() : nullptr;
  if (!d) return;
  if (!isTOuching1 || over) {
    BrickDrop::Miss(*d, fallPos);
    return;
  }
  d->setEnabled(false);
  // The hit comes a second after the release, and until then a jump past the henchman is still
  // spotted.
  engine::tween::anchorPosY(d->transform(), 0, 1).setEase(engine::tween::Ease::InQuad).setTarget(this).onComplete([this] {
    Hit();
  });
}

void SmithJoe6::Hit() {
  engine::GameObject* guy = badGuy1.get();
  TriggerEmitter* b = brick1.get();
  if (!guy || !b) return;
  StorySound::Play(*this, tuglaHitAudio);
  StorySound::Play(*this, guyFallAudio, 0.2f);
  if (engine::GameObject* from = badGuy1Face1.get())
    if (engine::GameObject* to = badGuy1Face2.get()) ExtensionMethods::ReplaceWith(*from, *to);
  engine::Transform& t = guy->transform();
  // Taken before the tweens move him, so the brick's landing point is measured from where he
  // stood. From (300, 100) it lands at (100, -40), level with the man after his own fall of 140.
  const engine::Vec2 at = t.anchoredPosition();
  engine::tween::rotate(t, {0, 0, 90}, 1, engine::tween::RotateMode::WorldAxisAdd).setTarget(this);
  engine::tween::anchorPosY(t, -140, 1).setRelative().setEase(engine::tween::Ease::InQuad).setTarget(this);
  engine::tween::anchorPosJump(b->transform(), {at.x - 200, at.y - 140}, 150, 1, 1).setTarget(this);
}

// smithRT is registered too, but Start replaces it whenever smith is set.
void register_smith_joe6(engine::TypeRegistry& r) {
  r.type<SmithJoe6>("SmithJoe6")
      .base<LevelBase>()
      .field("guyFallAudio", &SmithJoe6::guyFallAudio)
      .field("tuglaHitAudio", &SmithJoe6::tuglaHitAudio)
      .field("jumpAudio", &SmithJoe6::jumpAudio)
      .field("fallAudio", &SmithJoe6::fallAudio)
      .field("slideAudio", &SmithJoe6::slideAudio)
      .field("brick1", &SmithJoe6::brick1)
      .field("badGuy1", &SmithJoe6::badGuy1)
      .field("badGuy1Face1", &SmithJoe6::badGuy1Face1)
      .field("badGuy1Face2", &SmithJoe6::badGuy1Face2)
      .field("isTOuching1", &SmithJoe6::isTOuching1)
      .field("fallPos", &SmithJoe6::fallPos)
      .field("smith", &SmithJoe6::smith)
      .field("smithRT", &SmithJoe6::smithRT)
      .field("poses", &SmithJoe6::poses)
      .field("state", &SmithJoe6::state)
      .field("smithSpeed", &SmithJoe6::smithSpeed)
      .field("distReq", &SmithJoe6::distReq)
      .field("disclaimMark", &SmithJoe6::disclaimMark);
}
