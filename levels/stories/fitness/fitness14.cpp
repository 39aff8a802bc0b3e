/*
 * Lays the whole routine out in advance as one timed sequence of signs, checks and rests, while
 * the two buttons add the player's moves to a list on their own. The two sides meet in Check,
 * which compares the length and the newest entry of moves with the routine. A failed check kills
 * the sequence by its id and loses; the last passed one sets over, turns the buttons off and wins
 * after a short wait.
 */
#include "levels/stories/fitness/fitness14.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

namespace {

void Live(const engine::Handle<ButtonExtended>& b, bool on) {
  if (ButtonExtended* button = b.get()) button->interactable = on;
}

}  // namespace

void Fitness14::Start() {
  // The routine: a sign, its window, its check, a rest; the sequence is the
  // level's, so that a failed check stops every later one. It keeps time
  // evenly: the library's default ease would bring the checks forward.
  engine::tween::Sequence& routine = engine::tween::sequence();
  // With waitDur at 1, sign 0 comes at 1 s, its check at 2 s and sign 1 at 2.5 s; from then on a
  // sign comes every 1.5 s.
  routine.appendInterval(waitDur);
  for (std::size_t i = 0; i < correctMoves.size(); ++i) {
    routine.appendCallback([this, i] { Sign(i); })
        .appendInterval(waitDur)
        .appendCallback([this, i] { Check(i); })
        .appendCallback([this] { Rest(); })
        .appendInterval(waitDur * 0.5f);
  }
  // The id set here is the one Check kills by, so the two have to stay the same.
  routine.setEase(engine::tween::Ease::Linear).setId(this).setTarget(this);
  if (ButtonExtended* u = SceneRefs::Need(btnUp, *this, "btnUp")) u->onPress().addListener([this] { Up(); }, this);
  if (ButtonExtended* d = SceneRefs::Need(btnDown, *this, "btnDown")) d->onPress().addListener([this] { Down(); }, this);
}

void Fitness14::Sign(std::size_t i) {
  // A value other than kUp shows the down sign, but Check compares the numbers themselves, so the
  // routine has to hold just 0 and 1.
  Hand(correctMoves[i] != kUp ? handDown : handUp);
  StorySound::Play(*this, fingerAudio);
}

void Fitness14::Rest() {
  Hand(handIdle);
  StorySound::Play(*this, fingerAudio);
}

// Exactly one move since the last check, and the one shown.
void Fitness14::Check(std::size_t i) {
  // For the routine 0, 1 the second check needs moves to be 0, 1: a list of one is a missed move,
  // a list of three an extra one. The size is tested first, which keeps moves[i] in range.
  const bool passed = moves.size() == i + 1 && moves[i] == correctMoves[i];
  if (!passed) {
    engine::tween::TweenSystem::of(context()).kill(this);
    Res();
    return;
  }
  if (i + 1 < correctMoves.size()) return;
  // Set before the buttons go off, because a swing still under way would otherwise turn its button
  // on again when it ends.
  over = true;
  Live(btnUp, false);
  Live(btnDown, false);
  ExtensionMethods::WaitAndDo(this, kWinAfter, [this] {
    if (body) body->setActive(false);
    for (auto& e : exp)
      if (e) e->setActive(true);
    Win();
  });
}

void Fitness14::Up() {
  Live(btnUp, false);
  StorySound::Play(*this, swishAudio);
  Swing(armL, -kSwing, btnUp);
  // The empty handle leaves the button to the other limb, so that it is turned on once.
  Swing(armR, kSwing, {});
  moves.push_back(kUp);
}

void Fitness14::Down() {
  Live(btnDown, false);
  StorySound::Play(*this, swishAudio);
  Swing(legR, kSwing, btnDown);
  Swing(legL, -kSwing, {});
  if (engine::GameObject* b = body.get())
    engine::tween::anchorPosY(b->transform(), kJump, armDur).setRelative().setLoops(2, engine::tween::LoopType::Yoyo);
  // The move counts from the press, not from the end of the swing, so a late press still falls
  // inside its window.
  moves.push_back(kDown);
}

// Out and back; the button of the move comes back with it, unless it is over.
void Fitness14::Swing(const engine::Handle<engine::GameObject>& limb, float by, const engine::Handle<ButtonExtended>& button) {
  engine::GameObject* l = limb.get();
  if (!l) return;
  auto& swing = engine::tween::localRotate(l->transform(), {0, 0, by}, armDur, engine::tween::RotateMode::LocalAxisAdd)
                    .setLoops(2, engine::tween::LoopType::Yoyo);
  if (button)
    swing.onComplete([this, button] {
      if (!over) Live(button, true);
    });
}

void Fitness14::Hand(const engine::SpriteRef& sprite) {
  if (engine::Image* h = hand.get()) h->setSprite(sprite.name);
}

// moves is registered too; it has to start empty, or the sizes Check expects are off from the
// first sign.
void register_fitness14(engine::TypeRegistry& r) {
  r.type<Fitness14>("Fitness14")
      .base<LevelBase>()
      .field("fingerAudio", &Fitness14::fingerAudio)
      .field("swishAudio", &Fitness14::swishAudio)
      .field("armDur", &Fitness14::armDur)
      .field("waitDur", &Fitness14::waitDur)
      .field("btnUp", &Fitness14::btnUp)
      .field("btnDown", &Fitness14::btnDown)
      .field("armL", &Fitness14::armL)
      .field("armR", &Fitness14::armR)
      .field("body", &Fitness14::body)
      .field("legL", &Fitness14::legL)
      .field("legR", &Fitness14::legR)
      .field("hand", &Fitness14::hand)
      .field("handIdle", &Fitness14::handIdle)
      .field("handUp", &Fitness14::handUp)
      .field("handDown", &Fitness14::handDown)
      .field("moves", &Fitness14::moves)
      .field("correctMoves", &Fitness14::correctMoves)
      .field("exp", &Fitness14::exp);
}
