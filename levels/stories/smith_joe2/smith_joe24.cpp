/*
 * Plays one fixed run as a chain of tweens, where each landing calls the next check and the player
 * has to be ahead of it. Pressing an awning swaps its closed object for an open one, and the hay
 * is swapped for a placed one. The checks don't look at the presses, only at whether the
 * swapped-in object is active when Smith arrives. A failed check leads to a loss, and nothing here
 * runs per frame.
 */
#include "levels/stories/smith_joe2/smith_joe24.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_drops.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// An awning pressed opens for good.
void OpensInto(const engine::Component& owner, ButtonExtended* closed, engine::GameObject* open,
               const engine::AudioClipRef& sound) {
  if (!closed || !open) return;
  // The level and the clip are captured by reference and must outlive the listener. Start passes
  // itself and its own member; a temporary clip would dangle.
  closed->onPress().addListener(
      [&owner, closed, open, &sound] {
        ExtensionMethods::ReplaceWith(closed->gameObject(), *open);
        StorySound::Play(owner, sound);
      },
      &owner);
}

}  // namespace

void SmithJoe24::Start() {
  StorySound::Play(*this, startAudio);
  TriggerEmitter* h = SceneRefs::Need(hay, *this, "hay");
  // The listener below tests no name: whatever collider enters the hay's trigger puts it in place.
  engine::GameObject* placed = SceneRefs::Need(haySnapped, *this, "haySnapped");
  if (h && placed)
    h->OnTriggerEnter2d.addListener([h, placed](engine::Collider2D&) { StoryDrops::Snap(h->gameObject(), *placed); },
                                    this);
  engine::GameObject* s = SceneRefs::Need(smith, *this, "smith");
  // The run starts only here. Without Smith or the first stop he never moves, and neither ending
  // comes.
  if (engine::GameObject* stop = Target(0); s && stop)
    engine::tween::anchorPos(s->transform(), stop->transform().anchoredPosition(), smithSpeed)
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .onComplete([this] { AtRightAwning(); });
  OpensInto(*this, SceneRefs::Need(tentR, *this, "tentR"), SceneRefs::Need(tentR2, *this, "tentR2"), openGuneslikAudio);
  OpensInto(*this, SceneRefs::Need(tentL, *this, "tentL"), SceneRefs::Need(tentL2, *this, "tentL2"), openGuneslikAudio);
}

// A short list and an empty entry both give null, so callers need one test. With a single entry,
// Target(1) logs and returns null, and AtRightAwning drops him. The index must not be negative.
engine::GameObject* SmithJoe24::Target(int i) const {
  if (i >= static_cast<int>(smithTargets.size())) {
    engine::logError("{}: smithTargets has no entry {}", name(), i);
    return nullptr;
  }
  return SceneRefs::Need(smithTargets[i], *this, "smithTargets");
}

// Only y changes, so he falls straight down from where he is. The speed is in units a second: 250
// units at 100 take 2.5 s, and the loss comes on landing.
void SmithJoe24::Drop(float y) {
  engine::GameObject* s = smith.get();
  if (!s) return;
  engine::tween::anchorPos(s->transform(), {s->transform().anchoredPosition().x, y}, smithSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this] {
        StorySound::Play(*this, dieAudio);
        Res(0);
      });
}

void SmithJoe24::AtRightAwning() {
  engine::GameObject* s = smith.get();
  engine::GameObject* open = tentR2.get();
  engine::GameObject* next = Target(1);
  if (!s) return;
  // Tested once, on arrival, so an awning opened during the fall no longer helps. A missing second
  // stop is treated like a closed awning.
  if (!open || !open->activeSelf() || !next) {
    Drop(carY);
    return;
  }
  StorySound::Play(*this, touchGuneslikAudio);
  engine::tween::rotate(s->transform(), {0, 0, 60}, 1);
  // These 2 s of flight are also the time left to open the left awning.
  engine::tween::singleJump(s->transform(), next->transform().anchoredPosition(), 100, 2)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this] { AtLeftAwning(); });
}

void SmithJoe24::AtLeftAwning() {
  engine::GameObject* s = smith.get();
  engine::GameObject* open = tentL2.get();
  engine::GameObject* placed = haySnapped.get();
  if (!s) return;
  // The same test as at the right awning, but a fall from here ends at floorY instead of carY.
  if (!open || !open->activeSelf() || !placed) {
    Drop(floorY);
    return;
  }
  StorySound::Play(*this, touchGuneslikAudio);
  engine::tween::rotate(s->transform(), {0, 0, -90}, 1);
  // He jumps for the hay's place whether or not the hay lies there.
  engine::tween::singleJump(s->transform(), placed->transform().anchoredPosition(), jumpPower, 2)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this] { AtTheHay(); });
}

void SmithJoe24::AtTheHay() {
  // Locked before the verdict, so the hay can't be dragged about during the ending.
  if (TriggerEmitter* h = hay.get())
    if (auto* drag = h->getComponent<DraggableItem>()) drag->Disable();
  engine::GameObject* placed = haySnapped.get();
  // Only the moment of landing counts, so hay placed during the 2 s jump still saves him.
  if (placed && placed->activeSelf()) {
    AudioManager::PlaySnap();
    Win();
    return;
  }
  StorySound::Play(*this, dieAudio);
  Res(0);
}

void register_smith_joe24(engine::TypeRegistry& r) {
  r.type<SmithJoe24>("SmithJoe24")
      .base<LevelBase>()
      .field("dieAudio", &SmithJoe24::dieAudio)
      .field("touchGuneslikAudio", &SmithJoe24::touchGuneslikAudio)
      .field("startAudio", &SmithJoe24::startAudio)
      .field("openGuneslikAudio", &SmithJoe24::openGuneslikAudio)
      .field("smith", &SmithJoe24::smith)
      .field("smithTargets", &SmithJoe24::smithTargets)
      .field("jumpPower", &SmithJoe24::jumpPower)
      .field("smithSpeed", &SmithJoe24::smithSpeed)
      .field("tentR", &SmithJoe24::tentR)
      .field("tentL", &SmithJoe24::tentL)
      .field("tentR2", &SmithJoe24::tentR2)
      .field("tentL2", &SmithJoe24::tentL2)
      .field("floorY", &SmithJoe24::floorY)
      .field("carY", &SmithJoe24::carY)
      .field("hay", &SmithJoe24::hay)
      .field("haySnapped", &SmithJoe24::haySnapped);
}
