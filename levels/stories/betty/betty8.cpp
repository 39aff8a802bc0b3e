/*
 * Runs a scene in which a bird eats fruit and every third piece makes it let a dropping fall. Two
 * inputs drive it: presses on the branch, counted in dalClickCount, and colliders entering the
 * bird's trigger, counted in fruitEatCount. The third press sends the bird flying, and Landed then
 * sets isBirdLeft. Drop reads that flag together with the fruit count to choose between waking
 * Betty, failing and carrying on.
 */
#include "levels/stories/betty/betty8.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;
using engine::tween::LoopType;

void Betty8::Start() {
  context().scheduler().start(this, otAudio());
  TriggerEmitter* b = SceneRefs::Need(bird, *this, "bird");
  if (b) birdImage_ = b->getComponent<engine::Image>();
  if (engine::GameObject* p = SceneRefs::Need(poo, *this, "poo")) pooPos = p->transform().anchoredPosition();
  if (ButtonExtended* branch = SceneRefs::Need(dal, *this, "dal"))
    branch->onPress().addListener([this] { BranchPressed(); }, this);
  if (b) b->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Eat(c); }, this);
}

// Plays at once, then again every ten seconds. The wait inside the endless loop is what hands
// control back to the scheduler.
engine::Routine Betty8::otAudio() {
  for (;;) {
    StorySound::Play(*this, otmeAudio);
    co_await engine::WaitSeconds{10};
  }
}

void Betty8::BranchPressed() {
  ButtonExtended* branch = dal.get();
  if (!branch) return;
  ++dalClickCount;
  engine::Transform& t = branch->transform();
  // A quick second press can arrive while the last pulse still runs. Killing it by its id and
  // resetting the scale makes each pulse start from 1, so presses don't add up to a larger branch.
  engine::tween::TweenSystem::of(context()).kill(branch);
  t.setLocalScale({1, 1, 1});
  if (dalClickCount != 3) {
    // Two yoyo loops of 0.25 s grow the branch to 1.1 and bring it back to 1, half a second in
    // all.
    engine::tween::scale(t, 1.1f, 0.25f).setLoops(2, LoopType::Yoyo).setId(branch);
    StorySound::Play(*this, dalPressAudio);
    return;
  }
  StorySound::Play(*this, dalBreakAudio);
  TriggerEmitter* b = bird.get();
  if (b) b->setEnabled(false);  // nothing is eaten in flight
  branch->interactable = false;
  // The half turn below goes around the pivot, so it is moved to the middle of the branch first.
  t.setPivot({0.5f, 0.5f});
  engine::tween::rotate(t, {0, 0, 180}, 1);
  if (engine::GameObject* down = SceneRefs::Need(dalTarget, *this, "dalTarget"))
    engine::tween::anchorPos(t, down->transform().anchoredPosition(), 1).setEase(Ease::InQuad);
  if (birdImage_) {
    birdImage_->setSprite(bird2.name);
    birdImage_->setNativeSize();
  }
  StorySound::Own(*this, true);  // the flight sound
  if (sign) sign->setActive(false);
  engine::GameObject* perch = SceneRefs::Need(birdTarget, *this, "birdTarget");
  if (!b || !perch) return;
  engine::tween::move(b->transform(), perch->transform().position(), 1).setEase(Ease::Linear).onComplete([this] {
    Landed();
  });
}

void Betty8::Landed() {
  StorySound::Own(*this, false);
  if (sign) sign->setActive(true);
  if (birdImage_) {
    birdImage_->setSprite(bird1.name);
    birdImage_->setNativeSize();
  }
  if (TriggerEmitter* b = bird.get()) {
    b->transform().setLocalScale({-1, 1, 1});
    b->setEnabled(true);
  }
  // Set only on landing: a dropping released while the bird is still in the air is judged as one
  // from the old perch.
  isBirdLeft = true;
}

// Counts a piece, then shrinks it into the mouth. The collider goes off first so that the same
// piece can't be counted twice, and dragging stops so that the player doesn't pull against the
// tween.
void Betty8::Eat(engine::Collider2D& fruit) {
  if (!StoryNames::Has(fruit, "fruit")) return;
  engine::GameObject* mouth = SceneRefs::Need(birdMouth, *this, "birdMouth");
  ++fruitEatCount;
  fruit.setEnabled(false);
  engine::GameObject& piece = fruit.gameObject();
  if (auto* drag = piece.getComponent<DraggableItem>()) drag->Disable();
  StorySound::Play(*this, eatAudio);
  engine::tween::scale(piece.transform(), 0, 0.33f);
  // Without a mouth the piece moves to where it already is, which keeps a tween alive to carry the
  // completion below.
  auto& move = engine::tween::move(piece.transform(), mouth ? mouth->transform().position() : piece.transform().position(),
                                   0.33f);
  // The count was raised above, so this holds at 3, 6, 9 and so on, never at 0. Drop waits for the
  // 0.33 s swallow to end.
  if (fruitEatCount % 3 == 0) move.onComplete([this] { Drop(); });
}

void Betty8::Drop() {
  engine::GameObject* p = SceneRefs::Need(poo, *this, "poo");
  engine::GameObject* from = SceneRefs::Need(birdAss, *this, "birdAss");
  engine::GameObject* to = SceneRefs::Need(pooTarget, *this, "pooTarget");
  if (!p || !from || !to) return;
  StorySound::Play(*this, poopAudio);
  p->transform().setPosition(from->transform().position());
  // Shown only after it has been moved, so it doesn't flash at its last resting place.
  p->setActive(true);
  auto& fall = engine::tween::moveY(p->transform(), to->transform().position().y, 1);
  // The perch is tested before the count. With three pieces eaten on the old perch and three on
  // the new one, fruitEatCount is 6, yet Betty wakes instead of the level failing.
  if (isBirdLeft) {
    if (TriggerEmitter* b = bird.get()) b->setEnabled(false);
    fall.onComplete([this] { WakeUp(); });
  } else if (fruitEatCount == 6) {
    fall.onComplete([this] { Res(0); });
  } else {
    // First dropping from the old perch: it is hidden again, ready for the next Drop to reuse the
    // same object.
    fall.onComplete([this] {
      if (poo) poo->setActive(false);
    });
  }
}

void Betty8::WakeUp() {
  if (poo) poo->setActive(false);
  if (eyeClosed) eyeClosed->setActive(false);
  StorySound::Play(*this, blinkAudio);
  for (const auto& h : eyesOpen)
    if (engine::GameObject* eye = h.get()) {
      eye->setActive(true);
      engine::tween::scale(eye->transform(), 1, 0.75f).setEase(Ease::OutBack);
    }
  if (pooOnFace) pooOnFace->setActive(true);
  Win();
}

// birdImage_ is left out because Start looks it up from bird.
void register_betty8(engine::TypeRegistry& r) {
  r.type<Betty8>("Betty8")
      .base<LevelBase>()
      .field("blinkAudio", &Betty8::blinkAudio)
      .field("eatAudio", &Betty8::eatAudio)
      .field("otmeAudio", &Betty8::otmeAudio)
      .field("poopAudio", &Betty8::poopAudio)
      .field("dalBreakAudio", &Betty8::dalBreakAudio)
      .field("dalPressAudio", &Betty8::dalPressAudio)
      .field("birdAss", &Betty8::birdAss)
      .field("sign", &Betty8::sign)
      .field("pooOnFace", &Betty8::pooOnFace)
      .field("eyeClosed", &Betty8::eyeClosed)
      .field("eyesOpen", &Betty8::eyesOpen)
      .field("dalClickCount", &Betty8::dalClickCount)
      .field("dal", &Betty8::dal)
      .field("dalTarget", &Betty8::dalTarget)
      .field("bird", &Betty8::bird)
      .field("bird2", &Betty8::bird2)
      .field("bird1", &Betty8::bird1)
      .field("birdTarget", &Betty8::birdTarget)
      .field("fruitEatCount", &Betty8::fruitEatCount)
      .field("birdMouth", &Betty8::birdMouth)
      .field("poo", &Betty8::poo)
      .field("pooTarget", &Betty8::pooTarget)
      .field("isBirdLeft", &Betty8::isBirdLeft)
      .field("pooPos", &Betty8::pooPos);
}
