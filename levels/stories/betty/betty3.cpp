/*
 * Runs a fight in which arms torn off by swipes grow back until all six are off at once with
 * antidote at every place. Start sizes the per-arm vectors and wires swipes to TearOff and the
 * places' triggers to touches; index i ties an arm, its place and its state together. TearOff
 * either ends the fight or schedules RegrowCheck, which regrows the arm, ends the fight or leaves
 * the regrowth to the exit listener. Whichever finds AllDosed true sets over before Die, and that
 * flag stops new bubbles and further regrowth.
 */
#include "levels/stories/betty/betty3.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/audio_manager/audio_manager.h"
#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;
using engine::tween::LoopType;

namespace {

// White with zero alpha, so fading a white image to it changes alpha alone; Regrow puts opaque
// white back.
constexpr engine::Color kClear{1, 1, 1, 0};

// Looks only at child 0 and gives null when there is no child or it has no Image, so callers test
// the result.
engine::Image* FirstChildImage(SwipeableItem& arm) {
  engine::Transform* first = arm.transform().childCount() > 0 ? arm.transform().child(0) : nullptr;
  return first ? first->gameObject().getComponent<engine::Image>() : nullptr;
}

}  // namespace

// Exactly six arms and six places, every one filled, or the level stays still.
bool Betty3::Ready() const {
  if (arms.size() != kArms || armTriggers.size() != kArms) {
    engine::logError("{}: needs {} arms and {} arm triggers, has {} and {}", name(), kArms, kArms, arms.size(),
                     armTriggers.size());
    return false;
  }
  const auto a = SceneRefs::NeedAll(arms, *this, "arms");
  const auto t = SceneRefs::NeedAll(armTriggers, *this, "armTriggers");
  return std::count(a.begin(), a.end(), nullptr) == 0 && std::count(t.begin(), t.end(), nullptr) == 0;
}

void Betty3::Start() {
  if (!Ready()) return;
  engine::Scheduler& scheduler = context().scheduler();
  scheduler.start(this, Bubble());
  engine::Random& random = context().random();
  for (const auto& h : armImages) {
    engine::GameObject* arm = h.get();
    if (!arm) continue;
    // One leg of the sway takes 1 to 1.5 s and starts in a random direction, so the arms get out
    // of step.
    const float angle = random.value() < 0.5f ? 5.f : -5.f;
    engine::tween::localRotate(arm->transform(), {0, 0, angle}, random.range(1.f, 1.5f),
                               engine::tween::RotateMode::LocalAxisAdd)
        .setEase(Ease::InOutQuad)
        .setLoops(-1, LoopType::Yoyo);
  }
  scheduler.start(this, MakeBubble());
  if (engine::GameObject* b = betty.get())
    engine::tween::anchorPosY(b->transform(), 50, 1.5f).setRelative().setEase(Ease::InOutQuad).setLoops(-1, LoopType::Yoyo);
  if (engine::GameObject* m = mobRT.get())
    engine::tween::anchorPosY(m->transform(), 10, 2.5f).setRelative().setEase(Ease::InOutQuad).setLoops(-1, LoopType::Yoyo);

  // These need their full size before the listeners are added, since the listeners index them by
  // the captured i.
  startPos.assign(arms.size(), {});
  isWaitingToSpawn.assign(arms.size(), false);
  touches.assign(arms.size(), 0);
  for (size_t i = 0; i < armTriggers.size(); ++i) {
    SwipeableItem* arm = arms[i].get();
    TriggerEmitter* place = armTriggers[i].get();
    if (!arm || !place) continue;  // Ready() has checked them
    startPos[i] = arm->transform().anchoredPosition();
    arm->onSwiped.addListener([this, i] { TearOff(i); }, this);
    place->OnTriggerEnter2d.addListener(
        [this, i](engine::Collider2D& c) {
          if (!StoryNames::Has(c, "antidote")) return;
          // A count, not a flag: with two antidotes inside it is 2, and when one leaves it is 1
          // and the place is still dosed.
          ++touches[i];
          AudioManager::PlaySnap();
        },
        this);
    place->OnTriggerExit2d.addListener(
        [this, i](engine::Collider2D& c) {
          if (StoryNames::Has(c, "antidote")) --touches[i];
          // Only RegrowCheck raises this flag. An antidote that leaves in the second before that
          // check regrows nothing here; the check then finds 0 and does it.
          if (isWaitingToSpawn[i] && touches[i] == 0 && !over) {
            isWaitingToSpawn[i] = false;
            Regrow(i);
          }
        },
        this);
  }
}

// Both halves matter: six arms off with touches of 1, 1, 1, 1, 1, 0 is false, and so are six dosed
// places with count at 5.
bool Betty3::AllDosed() const {
  return count == kArms && std::all_of(touches.begin(), touches.end(), [](int n) { return n > 0; });
}

engine::Routine Betty3::Bubble() {
  while (!over) {
    StorySound::Play(*this, bubbleAudio);
    co_await engine::WaitSeconds{5};
  }
}

engine::Routine Betty3::MakeBubble() {
  engine::Random& random = context().random();
  for (;;) {
    // The wait opens each pass, so the continue below cannot skip it, and over is read afterwards
    // because the fight may end meanwhile.
    co_await engine::WaitSeconds{random.range(bubbleRate.x, bubbleRate.y)};
    if (over) co_return;
    engine::GameObject* at = mouth.get();
    auto* scenes = context().system<engine::SceneManager>();
    if (!at || !scenes) continue;
    engine::GameObject* bubble = nullptr;
    try {
      bubble = &scenes->instantiate(std::as_const(bubblePrefab), &gameObject(), at->transform().position());
    } catch (const std::exception& e) {
      // A prefab that fails once ends the routine, so the error is not logged again for each later
      // bubble.
      engine::logError("{}: no bubble '{}': {}", name(), bubblePrefab.name, e.what());
      co_return;
    }
    engine::Transform& t = bubble->transform();
    const float size = random.range(0.5f, 1.f);
    t.setLocalScale({0, 0, 1});
    engine::tween::scale(t, {size, size, 1}, 0.25f);
    t.setAnchoredPosition(t.anchoredPosition() + engine::Vec2{random.range(-25.f, 25.f), 0});
    // With setSpeedBased the third argument is a speed: at 200 units per second a rise of 100
    // takes 0.5 s. The random value is the height to reach, not an offset.
    engine::tween::anchorPosY(t, static_cast<float>(random.range(150, 250)), bubbleSpeed)
        .setSpeedBased()
        .setEase(Ease::Linear)
        .onComplete([bubble] { bubble->context().destroy(*bubble); });
  }
}

void Betty3::TearOff(size_t i) {
  SwipeableItem* swiped = arms[i].get();
  if (!swiped) return;
  SwipeableItem& arm = *swiped;
  // Stays disabled until Regrow's tween completes, so a second swipe cannot count the same arm
  // twice.
  arm.setEnabled(false);
  StorySound::Play(*this, armRipOffAudio);
  ++count;
  const engine::Vec3 right = arm.transform().right();
  // The arm flies along its own right axis: with right at (0, 1) and dist 150 it moves 150 up in
  // dur seconds.
  auto& flight = engine::tween::anchorPos(arm.transform(), engine::Vec2{right.x, right.y} * dist, dur).setRelative();
  if (engine::Image* look = FirstChildImage(arm)) engine::tween::color(*look, kClear, dur);
  if (AllDosed()) {
    // Set now although Die waits for the flight to end, so an antidote leaving in between cannot
    // regrow an arm.
    over = true;
    flight.onComplete([this] { Die(); });
  } else {
    ExtensionMethods::WaitAndDo(this, 1, [this, i] { RegrowCheck(i); });
  }
}

void Betty3::RegrowCheck(size_t i) {
  if (over) return;
  // Antidote may have reached the last undosed place in the second since the swipe.
  if (AllDosed()) {
    over = true;
    Die();
  } else if (touches[i] < 1) {
    Regrow(i);
  } else {
    isWaitingToSpawn[i] = true;
  }
}

void Betty3::Regrow(size_t i) {
  SwipeableItem* arm = arms[i].get();
  if (!arm) return;
  // The arm leaves the count as soon as it starts to grow, 0.25 s before it can be swiped again.
  --count;
  engine::Transform& t = arm->transform();
  t.setAnchoredPosition(startPos[i]);
  if (engine::Image* look = FirstChildImage(*arm)) look->setColor({1, 1, 1, 1});
  t.setLocalScale({0, 0, 1});
  engine::tween::scale(t, 1, 0.25f).setEase(Ease::OutBack).onComplete([this, i] {
    if (SwipeableItem* a = arms[i].get()) a->setEnabled(true);
  });
}

// Expects over to be set already. With dur at 1 the monster shrinks and fades for 2 s and the win
// is asked for with 3, leaving a second after it has gone.
void Betty3::Die() {
  StorySound::Play(*this, dieAudio);
  const float seconds = 2 * dur;
  if (engine::Image* b = body.get()) b->setSprite(scaredSprite.name);
  if (engine::GameObject* m = mobRT.get()) engine::tween::scale(m->transform(), 0, seconds).setEase(Ease::InBack);
  for (const auto& h : stars)
    if (engine::GameObject* s = h.get()) engine::tween::scale(s->transform(), 0, seconds).setEase(Ease::InBack);
  // InQuint keeps the scared look visible for long: halfway through, only 1/32 of the fade is
  // done.
  for (engine::Image* look : {mob.get(), body.get()})
    if (look) engine::tween::color(*look, kClear, seconds).setEase(Ease::InQuint);
  GameManager::WinGame(transform(), seconds + 1);
}

// startPos, touches, isWaitingToSpawn, count and over are state of the running fight and stay
// unregistered.
void register_betty3(engine::TypeRegistry& r) {
  r.type<Betty3>("Betty3")
      .field("bubbleAudio", &Betty3::bubbleAudio)
      .field("stars", &Betty3::stars)
      .field("armImages", &Betty3::armImages)
      .field("mobRT", &Betty3::mobRT)
      .field("betty", &Betty3::betty)
      .field("mouth", &Betty3::mouth)
      .field("bubblePrefab", &Betty3::bubblePrefab)
      .field("armRipOffAudio", &Betty3::armRipOffAudio)
      .field("dieAudio", &Betty3::dieAudio)
      .field("mob", &Betty3::mob)
      .field("body", &Betty3::body)
      .field("scaredSprite", &Betty3::scaredSprite)
      .field("dist", &Betty3::dist)
      .field("dur", &Betty3::dur)
      .field("arms", &Betty3::arms)
      .field("armTriggers", &Betty3::armTriggers)
      .field("bubbleRate", &Betty3::bubbleRate)
      .field("bubbleSpeed", &Betty3::bubbleSpeed);
}
