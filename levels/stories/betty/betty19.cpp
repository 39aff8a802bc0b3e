/*
 * Links two separate jobs through which Betty is active when the window breaks. Pump grows the
 * helmet and finally lets it be dragged, and Helmet then swaps betty1 for betty2. Each hit of the
 * wrench goes through Blow, which plays the animation and, at its end, calls FirstBlow or
 * SecondBlow. The visible crack is the only record that the first blow has landed, and an active
 * betty1 is the only record that the helmet is not on.
 */
#include "levels/stories/betty/betty19.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/animation_event_emitter.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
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

void Betty19::Start() {
  TriggerEmitter* w = SceneRefs::Need(wrench, *this, "wrench");
  if (w) {
    // Taken before any drag, as this is the spot FirstBlow returns the wrench to.
    wrenchPos = w->transform().anchoredPosition();
    w->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Blow(c); }, this);
  }
  if (ButtonExtended* pump = SceneRefs::Need(btn, *this, "btn")) pump->onPress().addListener([this] { Pump(); }, this);
  if (TriggerEmitter* h = SceneRefs::Need(helm, *this, "helm"))
    h->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Helmet(c); }, this);
}

// Each press enlarges the helmet, up to kPumps; later presses do nothing, not even a click.
void Betty19::Pump() {
  TriggerEmitter* h = helm.get();
  if (count >= kPumps || !h) return;
  ++count;
  StorySound::Play(*this, clickAudio);
  // A quick second press may come during the last scaling, which is stopped so that two tweens do
  // not fight over the scale.
  engine::tween::TweenSystem::of(context()).kill(h);
  // The target scale is 0.6 after the first pump, 0.8 after the second and 1.0 after the third.
  engine::tween::scale(h->transform(), static_cast<float>(count) * 0.2f + 0.4f, 0.5f).setEase(Ease::OutBack).setId(h);
  if (count == kPumps)
    if (auto* drag = h->getComponent<DraggableItem>()) drag->Enable();
}

void Betty19::Helmet(engine::Collider2D& other) {
  TriggerEmitter* h = helm.get();
  if (!h || !StoryNames::Is(other, "bettySad")) return;
  // This makes betty1 inactive, which SecondBlow later takes to mean that she wears the helmet.
  if (betty1 && betty2) ExtensionMethods::ReplaceWith(*betty1, *betty2);
  h->gameObject().setActive(false);
  AudioManager::PlaySnap();
}

void Betty19::Blow(engine::Collider2D& window) {
  TriggerEmitter* w = wrench.get();
  AnimationEventEmitter* anim = SceneRefs::Need(wrenchAnim, *this, "wrenchAnim");
  if (!w || !anim || !StoryNames::Is(window, "wrenchTrig")) return;
  // Decided now and captured below, because FirstBlow changes the crack. A crack that is not set
  // counts as a first blow.
  const bool first = !(crack && crack->activeSelf());
  // Let go of the finger without a drag end, so that the wrench can come back.
  if (first)
    if (auto* drag = w->getComponent<DraggableItem>()) drag->dragging = false;
  engine::GameObject* pane = &window.gameObject();
  ExtensionMethods::ReplaceWith(w->gameObject(), anim->gameObject());
  if (auto* animator = anim->getComponent<engine::Animator>()) animator->play("anim");
  // The window is kept as a handle, not a pointer, since it is used only after the animation and
  // may be gone by then.
  engine::Handle<engine::GameObject> paneRef = pane;
  // The same animation serves both blows. A lasting listener from the first would run again at the
  // end of the second.
  ExtensionMethods::AddListenerOnce(anim->OnAnimationEnd, [this, first, paneRef] {
    if (first) {
      FirstBlow();
    } else if (engine::GameObject* p = paneRef.get()) {
      SecondBlow(*p);
    }
  });
}

void Betty19::FirstBlow() {
  StorySound::Play(*this, hit1Audio);
  if (crack) crack->setActive(true);
  TriggerEmitter* w = wrench.get();
  if (!w) return;
  // The wrench is moved while it is still swapped out, so it reappears at its starting place and
  // not at the window.
  w->transform().setAnchoredPosition(wrenchPos);
  if (AnimationEventEmitter* anim = wrenchAnim.get()) ExtensionMethods::ReplaceWith(anim->gameObject(), w->gameObject());
}

// The wrench is not swapped back in here, so no third blow can follow. The aliens go in either
// case, turning in opposite directions.
void Betty19::SecondBlow(engine::GameObject& window) {
  StorySound::Play(*this, hit2Audio);
  if (crack) crack->setActive(false);
  if (auto* gap = window.getComponent<engine::Image>()) gap->setEnabled(true);
  if (engine::GameObject* a = alien1.get()) SuckedOut(*a, -360);
  if (engine::GameObject* a = alien2.get()) SuckedOut(*a, 360);
  StorySound::Play(*this, goOutAudio);
  engine::GameObject* her = betty1.get();
  // Without an active betty1 there is nobody unprotected left, and the level is won; otherwise she
  // follows the aliens and the level ends with Res(2).
  if (!her || !her->activeSelf()) {
    Win(nullptr, 2.5f);
    return;
  }
  SuckedOut(*her, 360);
  Res(2);
}

// The move and the shrinking share 1.5 seconds and the same easing, so the figure vanishes just as
// it reaches the hole. If hole is not set, it spins and shrinks on the spot.
void Betty19::SuckedOut(engine::GameObject& who, float turn) {
  engine::Transform& t = who.transform();
  engine::tween::rotate(t, {0, 0, turn}, 1, engine::tween::RotateMode::WorldAxisAdd)
      .setEase(Ease::Linear)
      .setLoops(-1, engine::tween::LoopType::Restart);
  if (engine::GameObject* gap = hole.get())
    engine::tween::anchorPos(t, gap->transform().anchoredPosition(), 1.5f).setEase(Ease::InQuad);
  engine::tween::scale(t, 0, 1.5f).setEase(Ease::InQuad);
}

void register_betty19(engine::TypeRegistry& r) {
  r.type<Betty19>("Betty19")
      .base<LevelBase>()
      .field("goOutAudio", &Betty19::goOutAudio)
      .field("hit2Audio", &Betty19::hit2Audio)
      .field("hit1Audio", &Betty19::hit1Audio)
      .field("clickAudio", &Betty19::clickAudio)
      .field("crack", &Betty19::crack)
      .field("wrenchAnim", &Betty19::wrenchAnim)
      .field("btn", &Betty19::btn)
      .field("count", &Betty19::count)
      .field("helm", &Betty19::helm)
      .field("wrench", &Betty19::wrench)
      .field("betty1", &Betty19::betty1)
      .field("betty2", &Betty19::betty2)
      .field("hole", &Betty19::hole)
      .field("alien1", &Betty19::alien1)
      .field("alien2", &Betty19::alien2)
      .field("wrenchPos", &Betty19::wrenchPos);
}
