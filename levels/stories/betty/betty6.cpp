/*
 * Sets a falling apple against a walking bear. A shake calls Drop, whose tween fails the level if
 * it runs to its end; Hit kills that tween and only records isWin. The outcome is settled in
 * Update, which walks the bear to Betty and on arrival wins or fails by that flag. Once over is
 * set, the bear stands still and a hit no longer counts.
 */
#include "levels/stories/betty/betty6.h"

#include <cmath>

#include "core/components/draggable_item.h"
#include "core/components/shake_detector.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;

void Betty6::Start() {
  // A one-time listener, so further shakes do not start the fall again.
  if (ShakeDetector* s = SceneRefs::Need(shakeDetector, *this, "shakeDetector"))
    ExtensionMethods::AddListenerOnce(s->onShake, [this] { Drop(); });
  if (TriggerEmitter* te = SceneRefs::Need(appleTE, *this, "appleTE"))
    te->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Hit(c); }, this);
}

void Betty6::Drop() {
  engine::GameObject* a = SceneRefs::Need(apple, *this, "apple");
  engine::GameObject* target = SceneRefs::Need(appleTarget, *this, "appleTarget");
  if (!a || !target) return;
  // Switched on only now, so the apple cannot hit her while it still hangs in the tree.
  if (auto* collider = a->getComponent<engine::Collider2D>()) collider->setEnabled(true);
  StorySound::Play(*this, appleDropAudio);
  // InCubic gathers speed like a fall: after half the second the apple has covered 1/8 of the way.
  // The id is what Hit uses to find this tween.
  engine::tween::anchorPos(a->transform(), target->transform().anchoredPosition(), 1)
      .setEase(Ease::InCubic)
      .setId(a)
      .onComplete([this] {
        over = true;  // it landed beside her
        Res(0);
      });
}

void Betty6::Hit(engine::Collider2D& other) {
  if (over || !StoryNames::Is(other, "headTrig")) return;
  engine::GameObject* a = apple.get();
  engine::GameObject* her = betty.get();
  if (!a || !her) return;
  // Has to stop the fall before it completes, or the landing callback would fail the level after a
  // good hit.
  engine::tween::TweenSystem::of(context()).kill(a);
  engine::tween::scale(a->transform(), 0, 0.5f);
  DisableDrag();
  for (const auto& h : betty1)
    if (h) h->setActive(false);
  for (const auto& h : betty2)
    if (h) h->setActive(true);
  // No win yet: the bear still has to reach her.
  isWin = true;
  StorySound::Play(*this, appleHitAudio);
  engine::tween::rotate(her->transform(), {0, 0, 90}, 1.5f, engine::tween::RotateMode::WorldAxisAdd).setEase(gurva);
}

void Betty6::DisableDrag() {
  if (engine::GameObject* her = betty.get())
    if (auto* drag = her->getComponent<DraggableItem>()) drag->Disable();
}

void Betty6::Update() {
  if (over) return;
  engine::GameObject* b = bear.get();
  engine::GameObject* her = betty.get();
  if (!b || !her) return;
  engine::Transform& t = b->transform();
  // Taken anew each frame because she can be dragged. Anchored positions are compared directly, so
  // bear and Betty need the same parent and anchors.
  const engine::Vec2 to = her->transform().anchoredPosition() - t.anchoredPosition();
  const float length = std::hypot(to.x, to.y);
  // Scales the way to her down to one frame's walk: (300, 400) is 500 long, so at speed 50 and 0.1
  // s the factor is 0.01 and the step (3, 4), 5 long. A length of 0 would divide by zero.
  const engine::Vec2 step =
      length > 0 ? to * (bearSpeed * context().time().deltaTime / length) : engine::Vec2{0, 0};
  t.setAnchoredPosition(t.anchoredPosition() + step);
  t.setLocalScale({step.x < 0 ? 1.f : -1.f, 1, 1});  // faces the way it walks
  // Measured again after the step, so arrival counts in the same frame. Exactly minDist is not yet
  // close enough.
  const engine::Vec2 left = her->transform().anchoredPosition() - t.anchoredPosition();
  if (std::hypot(left.x, left.y) < minDist) {
    // Set before the result is asked for, so later frames do not ask again.
    over = true;
    DisableDrag();
    if (isWin)
      Win();
    else
      Res(0);
  }
}

void register_betty6(engine::TypeRegistry& r) {
  r.type<Betty6>("Betty6")
      .base<LevelBase>()
      .field("appleHitAudio", &Betty6::appleHitAudio)
      .field("appleDropAudio", &Betty6::appleDropAudio)
      .field("betty1", &Betty6::betty1)
      .field("betty2", &Betty6::betty2)
      .field("apple", &Betty6::apple)
      .field("appleTE", &Betty6::appleTE)
      .field("appleTarget", &Betty6::appleTarget)
      .field("bearSpeed", &Betty6::bearSpeed)
      .field("bear", &Betty6::bear)
      .field("betty", &Betty6::betty)
      .field("shakeDetector", &Betty6::shakeDetector)
      .field("gurva", &Betty6::gurva)
      .field("minDist", &Betty6::minDist)
      .field("isWin", &Betty6::isWin);
}
