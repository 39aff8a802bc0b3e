/*
 * Runs a stop-and-go game in which the lions' look is a coroutine and the two runners are tracked
 * by trigger events. DoIt turns the heads back and forth and checks the safe flags that Entered
 * and Left keep. A runner caught in the open leads to Res, which stops the cycle and starts a new
 * one after the wrong-answer handling. Shaking drops the leaf pile, and the game is won when both
 * runners have reached it.
 */
#include "levels/stories/tom/tom19.h"

#include "core/components/draggable_item.h"
#include "core/components/shake_detector.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/tom/shared/tom_pieces.h"

void Tom19::Start() {
  if (TriggerEmitter* t = SceneRefs::Need(tom, *this, "tom")) startPos[0] = t->transform().anchoredPosition();
  if (TriggerEmitter* m = SceneRefs::Need(mick, *this, "mick")) startPos[1] = m->transform().anchoredPosition();
  if (auto* s = getComponent<ShakeDetector>()) ExtensionMethods::AddListenerOnce(s->onShake, this, &Tom19::OnShake);
  // The last two flags trade places between the two calls, so each runner can tell whether the
  // other has hidden.
  Listen({tom, isTomSafe, isTomOver, isMickOver});
  Listen({mick, isMickSafe, isMickOver, isTomOver});
  cycle = context().scheduler().start(this, DoIt());
}

void Tom19::Listen(Runner who) {
  TriggerEmitter* e = who.piece.get();
  if (!e) return;
  e->OnTriggerEnter2d.addListener([this, who](engine::Collider2D& other) { Entered(who, other); }, this);
  e->OnTriggerExit2d.addListener([this, who](engine::Collider2D& other) { Left(who, other); }, this);
}

engine::Routine Tom19::DoIt() {
  co_await engine::WaitSeconds{kTurn};
  for (;;) {
    // The heads turn before the check, so the player sees the look that catches a runner. The look
    // then lasts one kTurn, and in that time Left does the catching.
    SetHeads(lionHeadMidSprite);
    if (!isTomSafe || !isMickSafe) {
      Res();
      co_return;
    }
    co_await engine::WaitSeconds{kTurn};
    SetHeads(lionHeadLeftSprite);
    co_await engine::WaitSeconds{kTurn};
  }
}

void Tom19::Entered(Runner who, engine::Collider2D& other) {
  if (StoryNames::Is(other, "safeArea")) {
    who.safe = true;
    return;
  }
  TriggerEmitter* e = who.piece.get();
  if (!e || !StoryNames::Is(other, "leaves")) return;
  who.hidden = true;
  // A hidden runner counts as safe even outside the safe area, so DoIt goes on without catching
  // it.
  who.safe = true;
  if (DraggableItem* d = TomPieces::DragOf(who.piece)) d->Disable();
  engine::tween::move(e->transform(), other.transform().position(), kHide);
  for (engine::Image* image : e->gameObject().getComponentsInChildren<engine::Image>())
    engine::tween::color(*image, {1, 1, 1, 0}, kHide);
  // The first runner in finds otherHidden false; the second finds it true and wins.
  if (who.otherHidden) GameManager::WinGame(transform(), kWinAfter);
  StorySound::Play(*this, disappearAudio);
}

void Tom19::Left(Runner who, engine::Collider2D& other) {
  // The slide into the leaves can carry a runner out of the safe area, and hidden keeps that exit
  // from counting.
  if (who.hidden || !StoryNames::Is(other, "safeArea")) return;
  who.safe = false;
  if (Watching()) Res();
}

void Tom19::OnShake() {
  StorySound::Play(*this, leafAudio);
  engine::BoxCollider2D* pile = leaves.get();
  engine::GameObject* target = leavesTargetPos.get();
  if (!pile || !target) return;
  engine::Handle<engine::BoxCollider2D> landed(pile);
  engine::tween::move(pile->transform(), target->transform().position(), kLeavesFall)
      .setEase(engine::tween::Ease::OutQuart)
      .onComplete([landed] {
        if (engine::BoxCollider2D* c = landed.get()) c->setEnabled(true);
      });
}

void Tom19::Res() {
  // DoIt returns by itself after this call, but when Left calls, this stop is what ends the old
  // cycle before the callback starts a new one.
  cycle.stop();
  for (auto* piece : {&tom, &mick})
    if (DraggableItem* d = TomPieces::DragOf(*piece)) d->Disable();
  StoryEnd::WrongThen(gameObject(), std::nullopt, [this] {
    for (int i = 0; i < 2; ++i) {
      auto& piece = i == 0 ? tom : mick;
      if (TriggerEmitter* e = piece.get()) e->transform().setAnchoredPosition(startPos[static_cast<std::size_t>(i)]);
      if (DraggableItem* d = TomPieces::DragOf(piece)) d->Enable();
    }
    // Set by hand, so that the new cycle doesn't depend on enter events from moving the pieces
    // back.
    isTomSafe = isMickSafe = true;
    SetHeads(lionHeadLeftSprite);
    cycle = context().scheduler().start(this, DoIt());
  });
}

void Tom19::SetHeads(const engine::SpriteRef& sprite) {
  for (const auto& h : lionHeads)
    if (engine::Image* head = h.get()) head->setSprite(sprite.name);
}

bool Tom19::Watching() const {
  const engine::Image* first = lionHeads.empty() ? nullptr : lionHeads.front().get();
  // The first head speaks for the rest, as SetHeads gives them one sprite. With no heads the
  // answer is false, and DoIt's own check still catches.
  return first && first->sprite() == lionHeadMidSprite.name;
}

void register_tom19(engine::TypeRegistry& r) {
  r.type<Tom19>("Tom19")
      .field("leafAudio", &Tom19::leafAudio)
      .field("disappearAudio", &Tom19::disappearAudio)
      .field("tom", &Tom19::tom)
      .field("mick", &Tom19::mick)
      .field("lionHeads", &Tom19::lionHeads)
      .field("lionHeadLeftSprite", &Tom19::lionHeadLeftSprite)
      .field("lionHeadMidSprite", &Tom19::lionHeadMidSprite)
      .field("leaves", &Tom19::leaves)
      .field("leavesTargetPos", &Tom19::leavesTargetPos);
}
