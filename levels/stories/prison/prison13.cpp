/*
 * One press on Andy starts a chain: each Walk ends in a callback that asks AtJunction for the next
 * leg, until a wrong turn fails or the last stop wins. The junctions read trigCounts, which the
 * squares' trigger events keep up to date while the boxes are being placed. A bump into a box
 * kills the walk under way and fails the level instead.
 */
#include "levels/stories/prison/prison13.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"

namespace tw = engine::tween;

namespace {

// These index targets or name a square: the wrong stop for square k is targets[kWrongAfter + k],
// so square 1 leads to targets[5].
constexpr int kFirstStop = 8, kWrongAfter = 4, kTurnAt = 2, kLastSquare = 3;

}  // namespace

void Prison13::Start() {
  ButtonExtended* a = SceneRefs::Need(andy, *this, "andy");
  if (a) {
    andyRT = engine::Handle<engine::GameObject>(a->gameObject());
    // Heard once, since a second press would start another walk on top of the first.
    ExtensionMethods::AddListenerOnce(a->onPress(), [this] {
      if (engine::AudioSource* steps = AS.get()) steps->play();
      // The boxes are locked before he sets off, so the player cannot change the squares during
      // the walk.
      for (const auto& b : boxes)
        if (DraggableItem* box = b.get()) box->Disable();
      Walk(kFirstStop, [this] { AtJunction(0); });
    });
    if (auto* touch = a->gameObject().getComponent<TriggerEmitter>())
      touch->OnTriggerEnter2d.addListener(
          [this](engine::Collider2D& other) {
            if (over || !StoryNames::Has(other, "box")) return;
            // Walk gives its tweens Andy's button as their id, so this stops the leg under way
            // before it can reach the next junction.
            if (ButtonExtended* walker = andy.get()) tw::TweenSystem::of(context()).kill(walker);
            Res(kBumpFailAfter);
          },
          this);
  }
  // Sized before the listeners are added, because they index it by square.
  trigCounts.assign(trigs.size(), 0);
  for (int k = 0; k < static_cast<int>(trigs.size()); ++k)
    if (TriggerEmitter* square = SceneRefs::Need(trigs[k], *this, "trigs")) {
      // A count rather than a flag, since two boxes can touch one square: when one of them leaves,
      // 2 becomes 1 and the square is still held.
      square->OnTriggerEnter2d.addListener(
          [this, k](engine::Collider2D& other) {
            if (StoryNames::Has(other, "box")) ++trigCounts[k];
          },
          this);
      square->OnTriggerExit2d.addListener(
          [this, k](engine::Collider2D& other) {
            if (StoryNames::Has(other, "box")) --trigCounts[k];
          },
          this);
    }
}

void Prison13::Res(float delay) {
  if (engine::AudioSource* steps = AS.get()) steps->stop();
  LevelBase::Res(delay);
}

// The tween is speed based, so moveSpeed is units a second: 300 units at 100 take 3 seconds. The
// callback runs on arrival; if the stop is missing, it is logged, the callback is dropped and the
// chain ends there.
void Prison13::Walk(int target, std::function<void()> then) {
  engine::GameObject* walker = andyRT.get();
  engine::GameObject* to = target < static_cast<int>(targets.size()) ? targets[target].get() : nullptr;
  if (!walker || !to) {
    engine::logError("{}: stop {} is missing", name(), target);
    return;
  }
  tw::anchorPos(walker->transform(), to->transform().anchoredPosition(), moveSpeed)
      .setSpeedBased()
      .setEase(tw::Ease::Linear)
      .setId(andy.get())
      .onComplete(std::move(then));
}

// For example, an empty square 0 gives Walk(0) and then AtJunction(1); if square 1 is empty too,
// Walk(5) follows and the level fails on arrival.
void Prison13::AtJunction(int k) {
  if (k >= static_cast<int>(trigCounts.size())) return;
  // Square 0 lies on his way and must stay clear; squares 1 to 3 close the wrong turns.
  const bool wrongTurn = k == 0 ? trigCounts[k] >= 1 : trigCounts[k] == 0;
  if (wrongTurn) {
    Walk(kWrongAfter + k, [this] { Res(0); });
    return;
  }
  // Reached only on the good way, as a wrong turn has returned above. The mirrored scale stays for
  // the rest of the walk.
  if (k == kTurnAt)
    if (engine::GameObject* walker = andyRT.get()) walker->transform().setLocalScale({-1, 1, 1});
  // The win does not pass through Res, so the step sound has to be stopped here.
  if (k == kLastSquare) {
    Walk(k, [this] {
      if (engine::AudioSource* steps = AS.get()) steps->stop();
      Win();
    });
    return;
  }
  Walk(k, [this, k] { AtJunction(k + 1); });
}

// trigCounts and andyRT are left out because Start builds them from trigs and andy.
void register_prison13(engine::TypeRegistry& r) {
  r.type<Prison13>("Prison13")
      .base<LevelBase>()
      .field("AS", &Prison13::AS)
      .field("boxes", &Prison13::boxes)
      .field("trigs", &Prison13::trigs)
      .field("moveSpeed", &Prison13::moveSpeed)
      .field("targets", &Prison13::targets)
      .field("andy", &Prison13::andy);
}
