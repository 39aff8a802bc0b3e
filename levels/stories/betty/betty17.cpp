/*
 * Plays a sorting puzzle: dogs are dragged between six places until each pair stands in a harness
 * row. Start records where every dog stands, and from then on poses maps a dog to its place while
 * positions maps a place to its coordinates. A drag onto another dog goes through Swap, whose
 * slide ends in PairCheck, and PairCheck sets is1 to is3 and the sprites. The button plays the
 * whip, and only the end of that animation reads the three flags, either handing the button back
 * or sending the sled off.
 */
#include "levels/stories/betty/betty17.h"

#include <algorithm>

#include "core/audio_manager/audio_manager.h"
#include "core/components/animation_event_emitter.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;

// Six dogs, every one filled, six looks and three running looks, or the level stays still.
bool Betty17::Ready() const {
  if (items.size() != kDogs || sprites.size() != 2 * kPairs || runSprites.size() != kPairs) {
    engine::logError("{}: needs {} dogs, {} looks and {} running looks, has {}, {} and {}", name(), kDogs, 2 * kPairs,
                     kPairs, items.size(), sprites.size(), runSprites.size());
    return false;
  }
  // A list of the right length can still hold an empty entry, so the nulls are counted as well.
  const auto dogs = SceneRefs::NeedAll(items, *this, "items");
  return std::count(dogs.begin(), dogs.end(), nullptr) == 0;
}

// Nothing is wired up unless Ready passes, so the listeners can index the lists without checking
// their sizes again.
void Betty17::Start() {
  if (!Ready()) return;
  StorySound::Play(*this, dogAudio);
  positions.assign(kDogs, {});
  for (size_t k = 0; k < kDogs; ++k) {
    TriggerEmitter* dog = items[k].get();
    if (!dog) continue;
    positions[k] = dog->transform().anchoredPosition();
    // The key is the game object because that is what a collider leads back to in Swap.
    poses[&dog->gameObject()] = static_cast<int>(k);
    dog->OnTriggerEnter2d.addListener([this, k](engine::Collider2D& c) { Swap(k, c); }, this);
    if (auto* drag = dog->getComponent<DraggableItem>())
      drag->DragEndedEvent.addListener([this, k] { Settle(k); }, this);
  }
  if (AnimationEventEmitter* w = SceneRefs::Need(whip, *this, "whip")) {
    w->OnAnimationEvent.addListener([](const std::string&) { AudioManager::PlaySnap(); }, this);
    w->OnAnimationEnd.addListener([this] { WhipEnded(); }, this);
  }
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn"))
    b->onPress().addListener(
        [this] {
          // The handles are resolved at the press, not captured at the start, so either may be
          // gone by then.
          ButtonExtended* button = btn.get();
          AnimationEventEmitter* w = whip.get();
          if (!button || !w) return;
          button->interactable = false;
          if (auto* animator = w->getComponent<engine::Animator>()) animator->play("anim");
        },
        this);
}

// Trades places in poses at once, though only the touched dog slides now; the dragged one is still
// held and gets its new place from Settle. With the mover in place 0 and the other in place 2, old
// is 0, the map becomes 2 and 0, and the other slides to positions[0].
void Betty17::Swap(size_t a, engine::Collider2D& other) {
  TriggerEmitter* mover = items[a].get();
  auto* drag = mover ? mover->getComponent<DraggableItem>() : nullptr;
  // A sliding dog can touch others on its way; only a dog being dragged may cause a swap.
  if (!drag || !drag->dragging) return;
  const auto other_dog = poses.find(&other.gameObject());
  if (other_dog == poses.end() || other_dog->first == &mover->gameObject()) return;
  const int old = poses[&mover->gameObject()];
  poses[&mover->gameObject()] = other_dog->second;
  other_dog->second = old;
  StorySound::Play(*this, slideAudio);
  engine::tween::anchorPos(other.gameObject().transform(), positions[static_cast<size_t>(old)], kSlide).onComplete([this] {
    PairCheck();
  });
}

// Sends the released dog to whatever place poses gives it now: its new one after a swap, or back
// to where it was picked up if it met no other dog.
void Betty17::Settle(size_t dog) {
  TriggerEmitter* d = items[dog].get();
  if (!d) return;
  engine::tween::anchorPos(d->transform(), positions[static_cast<size_t>(poses[&d->gameObject()])], kSlide);
}

// A pair is harnessed side by side in a row: places 0 and 2, 1 and 4, or 3 and 5, either way round.
void Betty17::PairCheck() {
  if (over) return;
  bool snapped = false;
  for (size_t p = 0; p < kPairs; ++p) {
    TriggerEmitter* first = items[2 * p].get();
    TriggerEmitter* second = items[2 * p + 1].get();
    if (!first || !second) continue;
    // Each place is one bit, so the sum identifies the two places in either order: 0 and 2 give 1
    // + 4 = 5, 1 and 4 give 2 + 16 = 18, 3 and 5 give 8 + 32 = 40.
    const int rows = (1 << poses[&first->gameObject()]) + (1 << poses[&second->gameObject()]);
    const bool harnessed = rows == 5 || rows == 18 || rows == 40;
    const engine::SpriteRef& look = sprites[2 * p + (harnessed ? 1 : 0)];
    Show(2 * p, look);
    Show(2 * p + 1, look);
    // The old flag is read before it is overwritten below, so the snap sounds only for a newly
    // made pair, and once even if one swap completes two.
    if (harnessed && !Harnessed(p) && !snapped) {
      AudioManager::PlaySnap();
      snapped = true;
    }
    Harnessed(p) = harnessed;
  }
}

void Betty17::Show(size_t dog, const engine::SpriteRef& look) {
  if (TriggerEmitter* d = items[dog].get())
    if (auto* image = d->getComponent<engine::Image>()) image->setSprite(look.name);
}

void Betty17::WhipEnded() {
  // A lash with a pair still loose gives the button back; after a successful one it stays off, so
  // the departure cannot start twice.
  if (!is1 || !is2 || !is3) {
    if (ButtonExtended* b = btn.get()) b->interactable = true;
    return;
  }
  for (size_t dog = 0; dog < kDogs; ++dog) {
    // Integer division gives both dogs of a pair the same look: dogs 2 and 3 use runSprites[1].
    Show(dog, runSprites[dog / 2]);
    if (TriggerEmitter* d = items[dog].get())
      if (auto* drag = d->getComponent<DraggableItem>()) drag->Disable();
  }
  if (engine::GameObject* sled = kızak1.get())
    if (engine::GameObject* to = SceneRefs::Need(kızak2Target, *this, "kızak2Target"))
      engine::tween::anchorPos(sled->transform(), to->transform().anchoredPosition(), kSledSpeed)
          .setSpeedBased()
          .setEase(Ease::Linear);
  if (engine::GameObject* her = betty.get()) {
    if (engine::GameObject* to = SceneRefs::Need(bettyTarget, *this, "bettyTarget"))
      engine::tween::anchorPos(her->transform(), to->transform().anchoredPosition(), kSledSpeed)
          .setSpeedBased()
          .setEase(Ease::Linear);
    engine::tween::rotate(her->transform(), {0, 0, 360}, 1, engine::tween::RotateMode::WorldAxisAdd)
        .setEase(Ease::Linear)
        .setLoops(-1, engine::tween::LoopType::Restart);
  }
  StorySound::Play(*this, flyAudio);
  // From here PairCheck returns early, so a slide still finishing cannot put the standing looks
  // back over the running ones.
  over = true;
  Win(nullptr, kWinAfter);
}

// poses is left out because its keys are object pointers, which Start fills in from items.
void register_betty17(engine::TypeRegistry& r) {
  r.type<Betty17>("Betty17")
      .base<LevelBase>()
      .field("flyAudio", &Betty17::flyAudio)
      .field("dogAudio", &Betty17::dogAudio)
      .field("kızak1", &Betty17::kızak1)
      .field("runSprites", &Betty17::runSprites)
      .field("kızak2Target", &Betty17::kızak2Target)
      .field("betty", &Betty17::betty)
      .field("bettyTarget", &Betty17::bettyTarget)
      .field("whip", &Betty17::whip)
      .field("btn", &Betty17::btn)
      .field("sprites", &Betty17::sprites)
      .field("slideAudio", &Betty17::slideAudio)
      .field("positions", &Betty17::positions)
      .field("items", &Betty17::items)
      .field("is1", &Betty17::is1)
      .field("is2", &Betty17::is2)
      .field("is3", &Betty17::is3);
}
