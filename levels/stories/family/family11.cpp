/*
 * Gathers coins from two sources and wins when the shared count reaches kCoins. The hammer's
 * trigger starts a swing animation whose "break" event opens the piggy bank and scatters its
 * coins, while the magnet's trigger uncovers coins in the sand. Start gives the coins of both
 * lists the same press listener, so either path ends in Collect. The hammer and its animated
 * double take turns on screen, with hammerPos remembering where the real one returns.
 */
#include "levels/stories/family/family11.h"

#include <string>

#include "core/components/animation_event_emitter.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/family/shared/family_follow.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Lets a missing component pass as an empty handle, so callers need no null check of their own
// before Swap.
engine::Handle<engine::GameObject> ObjectOf(const engine::Component* c) {
  return c ? engine::Handle<engine::GameObject>(c->gameObject()) : engine::Handle<engine::GameObject>();
}
}  // namespace

void Family11::Start() {
  if (TriggerEmitter* h = SceneRefs::Need(hammer, *this, "hammer")) {
    // Taken before any drag, as this is the place the hammer goes back to after its swing.
    hammerPos = h->transform().anchoredPosition();
    h->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnHammer(other); }, this);
  }
  for (const auto* coins : {&coinsInPiggy, &coinsInSand}) {
    // Remembered per coin, because the last coin's source picks the win delay in Collect.
    const bool fromSand = coins == &coinsInSand;
    for (engine::Image* coin : SceneRefs::NeedAll(*coins, *this, fromSand ? "coinsInSand" : "coinsInPiggy")) {
      if (!coin) continue;
      engine::tween::scale(coin->transform(), 1.25f, 0.25f).setLoops(-1, engine::tween::LoopType::Yoyo);
      // The listener holds a handle, not the raw pointer, and looks the coin up again when
      // pressed.
      engine::Handle<engine::Image> self(coin);
      if (auto* button = coin->gameObject().getComponent<ButtonExtended>())
        button->onPress().addListener(
            [this, self, fromSand] {
              if (engine::Image* c = self.get()) Collect(*c, fromSand);
            },
            this);
    }
  }
  if (TriggerEmitter* m = SceneRefs::Need(magnet, *this, "magnet"))
    m->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnMagnet(other); }, this);
}

void Family11::OnHammer(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "piggy")) return;
  TriggerEmitter* h = hammer.get();
  AnimationEventEmitter* swing = SceneRefs::Need(hammerAnim, *this, "hammerAnim");
  if (!h || !swing) return;
  // The hammer hits once.
  h->setEnabled(false);
  // Forces the release, since the player is usually still holding the hammer when it hits;
  // otherwise the drag would go on while the swing plays.
  if (auto* drag = h->gameObject().getComponent<DraggableItem>()) drag->HandlePointerUp(nullptr);
  FamilyObjects::Swap(ObjectOf(h), ObjectOf(swing));
  ExtensionMethods::AddListenerOnce(swing->OnAnimationEnd, engine::ListenerKey::of(this, 1),
                                    [this] {
                                      // Both ends are looked up again when the animation finishes.
                                      // The trigger stays disabled, so the returned hammer cannot
                                      // start a second swing.
                                      TriggerEmitter* back = hammer.get();
                                      FamilyObjects::Swap(ObjectOf(hammerAnim.get()), ObjectOf(back));
                                      if (back) back->transform().setAnchoredPosition(hammerPos);
                                    },
                                    this);
  swing->OnAnimationEvent.addListener([this](const std::string& name) { OnAnimationEvent(name); }, this);
}

void Family11::OnAnimationEvent(const std::string& name) {
  // The clip may raise other events; only this one opens the bank, at the moment of impact and not
  // at the end of the swing.
  if (name != "break") return;
  StorySound::Play(*this, breakAudio);
  FamilyObjects::Swap(piggy, piggyBroken);
  engine::GameObject* from = piggy.get();
  for (const auto& h : coinsInPiggy)
    if (engine::Image* coin = h.get()) {
      coin->gameObject().setActive(true);
      // The coin's scene position is its landing place, so it must be read before the coin is
      // moved to the bank. It then flies from the bank back to that place in one second; without a
      // bank it simply appears there.
      const engine::Vec3 own = coin->transform().position();
      if (from) coin->transform().setPosition(from->transform().position());
      engine::tween::move(coin->transform(), own, 1);
    }
}

void Family11::OnMagnet(engine::Collider2D& other) {
  if (!StoryNames::Has(other, "coin")) return;
  engine::Image* coin = other.gameObject().getComponent<engine::Image>();
  if (!coin) return;
  StorySound::Play(*this, coinFindAudio);
  // Found once; from now on it can be tapped.
  other.setEnabled(false);
  // Turned on only now, so that a coin in the sand takes taps after the magnet has found it.
  coin->setRaycastTarget(true);
  engine::tween::color(*coin, engine::Color{1, 1, 1, 1}, 1).setEase(engine::tween::Ease::OutQuint);
  // Each found coin uses up the first point left: with three points, the first coin takes index 0
  // and two remain. An empty entry is used up as well, and that coin stays where it lies, as it
  // does when the list has run out.
  if (magnetPoses.empty()) return;
  engine::GameObject* point = magnetPoses.front().get();
  magnetPoses.erase(magnetPoses.begin());
  if (point) FamilyFollow::Home(coin->transform(), *point, 1);
}

void Family11::Collect(engine::Image& coin, bool fromSand) {
  StorySound::Play(*this, collectAudio);
  // Hiding the coin also keeps it from being pressed again, so it adds to count once.
  coin.gameObject().setActive(false);
  if (++count != kCoins) return;
  FamilyObjects::Swap(sad, happy);
  GameManager::WinGame(transform(), fromSand ? kSandWin : kPiggyWin);
}

void register_family11(engine::TypeRegistry& r) {
  r.type<Family11>("Family11")
      .field("collectAudio", &Family11::collectAudio)
      .field("breakAudio", &Family11::breakAudio)
      .field("coinFindAudio", &Family11::coinFindAudio)
      .field("hammer", &Family11::hammer)
      .field("hammerAnim", &Family11::hammerAnim)
      .field("piggy", &Family11::piggy)
      .field("piggyBroken", &Family11::piggyBroken)
      .field("coinsInPiggy", &Family11::coinsInPiggy)
      .field("magnet", &Family11::magnet)
      .field("magnetPoses", &Family11::magnetPoses)
      .field("coinsInSand", &Family11::coinsInSand)
      .field("sad", &Family11::sad)
      .field("happy", &Family11::happy);
}
