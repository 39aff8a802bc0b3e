/*
 * Plays a chase in which trigger events move the monkey and the button throws the coconut. Tom
 * overlapping the monkey sends it to the next post through MoveMonkey, while the special spot's
 * enter and exit events keep isCatOnSpecialPos up to date. Throw reads the monkey's post and that
 * flag to pick a hit or a miss. monkeyMoving and coconutMoving keep a second slide or throw from
 * starting over a running one.
 */
#include "levels/stories/tom/tom16.h"

#include <cstddef>

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Tom16::Start() {
  StorySound::Play(*this, monkeyScreamAudio);
  if (engine::GameObject* c = SceneRefs::Need(coconut, *this, "coconut")) coconutStartPos = c->transform().anchoredPosition();
  if (TriggerEmitter* m = SceneRefs::Need(monkey, *this, "monkey"))
    m->OnTriggerStay2d.addListener(
        [this](engine::Collider2D& other) {
          // Stay events repeat while the two overlap, so a Tom who stays close drives the monkey
          // on again once a slide ends.
          if (StoryNames::Is(other, "TomSide")) MoveMonkey();
        },
        this);
  if (TriggerEmitter* spot = SceneRefs::Need(specialPos, *this, "specialPos")) {
    spot->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "TomSide")) isCatOnSpecialPos = true;
        },
        this);
    spot->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "TomSide")) isCatOnSpecialPos = false;
        },
        this);
  }
  if (ButtonExtended* b = SceneRefs::Need(coconutButton, *this, "coconutButton")) b->onPress().addListener([this] { Throw(); }, this);
}

void Tom16::MoveMonkey() {
  TriggerEmitter* m = monkey.get();
  if (monkeyMoving || !m || monkeyPoses.empty()) return;
  StorySound::Play(*this, slideAudio);
  monkeyMoving = true;
  // The index wraps round: with four posts 0 goes to 1, and 3 goes back to 0. It changes as the
  // slide starts, so during the slide it names the post ahead.
  monkeyCurPos = (monkeyCurPos + 1) % static_cast<int>(monkeyPoses.size());
  engine::GameObject* post = monkeyPoses[static_cast<std::size_t>(monkeyCurPos)].get();
  if (!post) {
    monkeyMoving = false;
    return;
  }
  engine::tween::move(m->transform(), post->transform().position(), kMoveSeconds).onComplete([this] { monkeyMoving = false; });
}

void Tom16::Throw() {
  engine::GameObject* c = coconut.get();
  if (coconutMoving || monkeyMoving || !c) return;
  coconutMoving = true;
  StorySound::Play(*this, coconutAudio2);
  // Settled at the throw and captured below, so Tom stepping off the spot while the coconut flies
  // doesn't turn a hit into a miss.
  const bool hit = monkeyCurPos == kHitPost && isCatOnSpecialPos;
  // With Tom off the spot the monkey dodges, from post 1 to post 2 of four, and the coconut goes
  // to the miss target.
  if (monkeyCurPos == kHitPost && !isCatOnSpecialPos) MoveMonkey();
  engine::GameObject* target = (hit ? coconutTargetPosWin : coconutTargetPos).get();
  if (!target) {
    coconutMoving = false;
    return;
  }
  engine::tween::anchorPos(c->transform(), target->transform().anchoredPosition(), kThrowSeconds).onComplete([this, hit] {
    if (!hit) {
      // A miss allows another throw from the start position; a hit leaves coconutMoving set, so no
      // more throws follow.
      coconutMoving = false;
      if (engine::GameObject* back = coconut.get()) back->transform().setAnchoredPosition(coconutStartPos);
      return;
    }
    StorySound::Play(*this, coconutAudio);
    if (TriggerEmitter* m = monkey.get()) m->gameObject().setActive(false);
    if (engine::GameObject* dizzy = monkeyDizzy.get()) dizzy->setActive(true);
    GameManager::WinGame(transform(), kWinAfter);
  });
}

void register_tom16(engine::TypeRegistry& r) {
  r.type<Tom16>("Tom16")
      .field("monkeyScreamAudio", &Tom16::monkeyScreamAudio)
      .field("slideAudio", &Tom16::slideAudio)
      .field("coconutAudio", &Tom16::coconutAudio)
      .field("coconutAudio2", &Tom16::coconutAudio2)
      .field("monkey", &Tom16::monkey)
      .field("coconutButton", &Tom16::coconutButton)
      .field("coconut", &Tom16::coconut)
      .field("coconutTargetPos", &Tom16::coconutTargetPos)
      .field("coconutTargetPosWin", &Tom16::coconutTargetPosWin)
      .field("specialPos", &Tom16::specialPos)
      .field("monkeyPoses", &Tom16::monkeyPoses)
      .field("monkeyDizzy", &Tom16::monkeyDizzy);
}
