/*
 * Keeps three lists in step with arms, all sharing its index: start positions, antidote counts per
 * place and arms waiting to regrow. A swipe sends an arm flying and a check follows a second
 * later, which kills the virus, regrows the arm or leaves it waiting for its place to empty. The
 * last tear-off can win at once if every place is held. Whichever path wins sets over, which stops
 * the pending checks and regrowth.
 */
#include "levels/stories/virus/virus10.h"

#include <algorithm>

#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Virus10::Start() {
  // Sized before any listener is added, since the handlers index these lists without a bounds
  // check.
  startPos.assign(arms.size(), {});
  isWaitingToSpawn.assign(arms.size(), false);
  touches.assign(arms.size(), 0);
  // Only pairs that have both an arm and a place are wired. With six arms and five places
  // touches[5] stays 0, so AllHeld can't become true.
  if (armTriggers.size() != arms.size())
    engine::logError("Virus10 '{}': {} arms but {} places", name(), arms.size(), armTriggers.size());
  for (size_t i = 0; i < armTriggers.size() && i < arms.size(); ++i) {
    SwipeableItem* a = arms[i].get();
    TriggerEmitter* place = armTriggers[i].get();
    if (!a || !place) continue;
    startPos[i] = a->transform().anchoredPosition();
    a->onSwiped.addListener([this, i] { TornOff(i); }, this);
    place->OnTriggerEnter2d.addListener(
        [this, i](engine::Collider2D& c) {
          if (StoryNames::Has(c, "antidote")) ++touches[i];
        },
        this);
    place->OnTriggerExit2d.addListener(
        [this, i](engine::Collider2D& c) {
          // The count drops before Left runs, so Left sees what remains in the place.
          if (StoryNames::Has(c, "antidote")) --touches[i];
          Left(i);
        },
        this);
  }
}

engine::Image* Virus10::ArmImage(size_t i) const {
  SwipeableItem* a = arms[i].get();
  engine::Transform* first = a && a->transform().childCount() > 0 ? a->transform().child(0) : nullptr;
  return first ? first->gameObject().getComponent<engine::Image>() : nullptr;
}

void Virus10::TornOff(size_t i) {
  SwipeableItem* a = arms[i].get();
  if (!a) return;
  // A flying arm must not be swiped again, or count would rise twice for it; Regrow enables it
  // once it is back.
  a->setEnabled(false);
  StorySound::Play(*this, armRipOffAudio);
  ++count;
  const engine::Vec3 r = a->transform().right() * dist;
  // The move is relative, along the arm's own right: an arm turned by 90 degrees flies 150 units
  // up with the default dist.
  auto& flight = engine::tween::anchorPos(a->transform(), {r.x, r.y}, dur).setRelative();
  if (engine::Image* img = ArmImage(i)) engine::tween::color(*img, {1, 1, 1, 0}, dur);
  if (count == static_cast<int>(arms.size()) && AllHeld()) {
    // Set now although Die waits for the flight to end, so checks already pending for other arms
    // do nothing meanwhile.
    over = true;
    flight.setTarget(this).onComplete([this] { Die(); });
    return;
  }
  ExtensionMethods::WaitAndDo(this, kRegrowCheck, [this, i] { RegrowCheck(i); });
}

void Virus10::RegrowCheck(size_t i) {
  if (over) return;
  // Unlike the test in TornOff, this one ignores count: holding every place is enough, even with
  // some arms still on.
  if (AllHeld()) {
    over = true;
    Die();
    return;
  }
  if (touches[i] < 1)
    Regrow(i);
  else
    isWaitingToSpawn[i] = true;
}

// The last antidote gone from a place lets its waiting arm grow back.
void Virus10::Left(size_t i) {
  // With two antidotes in the place, the first to leave takes touches to 1 and the arm keeps
  // waiting; the second takes it to 0 and it grows.
  if (!isWaitingToSpawn[i] || touches[i] != 0 || over) return;
  isWaitingToSpawn[i] = false;
  Regrow(i);
}

// Undoes the flight and the fade, takes the arm off count and grows it from nothing. It can be
// swiped only when fully grown.
void Virus10::Regrow(size_t i) {
  SwipeableItem* a = arms[i].get();
  if (!a) return;
  --count;
  engine::Transform& t = a->transform();
  t.setAnchoredPosition(startPos[i]);
  if (engine::Image* img = ArmImage(i)) img->setColor({1, 1, 1, 1});
  t.setLocalScale({0, 0, 0});
  engine::tween::scale(t, 1, kRegrowFor)
      .setEase(engine::tween::Ease::OutBack)
      .setTarget(this)
      .onComplete([this, i] {
        if (SwipeableItem* grown = arms[i].get()) grown->setEnabled(true);
      });
}

bool Virus10::AllHeld() const {
  // all_of is true for an empty list, so the first test keeps a virus without arms from counting
  // as held.
  return !touches.empty() && std::all_of(touches.begin(), touches.end(), [](int n) { return n > 0; });
}

void Virus10::Die() {
  StorySound::Play(*this, dieAudio);
  if (engine::Image* b = SceneRefs::Need(body, *this, "body")) {
    b->setSprite(scaredSprite.name);
    engine::tween::scale(b->transform(), 0, 2 * dur).setEase(engine::tween::Ease::InBack);
    engine::tween::color(*b, {1, 1, 1, 0}, 2 * dur).setEase(engine::tween::Ease::InQuint);
  }
  // With dur at 1 the body shrinks and fades for 2 seconds and the win delay is 3, leaving a
  // second after it is gone.
  GameManager::WinGame(transform(), 2 * dur + kWinAfterDeath);
}

// The per-arm lists are not registered because Start rebuilds them from arms.
void register_virus10(engine::TypeRegistry& r) {
  r.type<Virus10>("Virus10")
      .field("armRipOffAudio", &Virus10::armRipOffAudio)
      .field("dieAudio", &Virus10::dieAudio)
      .field("body", &Virus10::body)
      .field("scaredSprite", &Virus10::scaredSprite)
      .field("dist", &Virus10::dist)
      .field("dur", &Virus10::dur)
      .field("arms", &Virus10::arms)
      .field("armTriggers", &Virus10::armTriggers)
      .field("count", &Virus10::count);
}
