/*
 * Moves people along a straight two-point path and ends the level with a win or a failure. Start
 * hooks the people's triggers to their walks and sets them going; the triggers pause and resume a
 * walk through the tween system, and a finished walk counts an arrival. Update watches the
 * distances between people frame by frame and keeps the drawing order until a failure sets over,
 * after which it does nothing.
 */
#include "levels/stories/virus/virus8.h"

#include <algorithm>

#include "core/components/canvas_depth_sorter.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Virus8::Start() {
  if (targets.size() < 2 || !targets[0] || !targets[1]) {
    engine::logError("Virus8 '{}': needs the path's two points", name());
    return;
  }
  for (auto& h : humans) {
    engine::GameObject* human = h.get();
    if (!human) continue;
    if (auto* emitter = human->getComponent<TriggerEmitter>()) {
      // The listeners capture a handle and test it on each call, since the person may be gone when
      // a trigger fires.
      const engine::Handle<engine::GameObject> who(*human);
      emitter->OnTriggerEnter2d.addListener(
          [who](engine::Collider2D& c) {
            // A collider that matches "human" as well as "item" does not stop the walk.
            if (who && StoryNames::Has(c, "item") && !StoryNames::Has(c, "human"))
              engine::tween::TweenSystem::current().pause(who->transform());
          },
          this);
      // Any obstacle leaving lets the person go on.
      emitter->OnTriggerExit2d.addListener(
          [who](engine::Collider2D& c) {
            if (who && StoryNames::Has(c, "item")) engine::tween::TweenSystem::current().play(who->transform());
          },
          this);
    }
    Walk(*human);
  }
}

void Virus8::Walk(engine::GameObject& human) {
  const std::vector<engine::Vec3> points = {targets[0]->transform().position(), targets[1]->transform().position()};
  const engine::Handle<engine::GameObject> who(human);
  // The tween belongs to the person's transform, which is how the trigger listeners and Fail find
  // it. Being speed based, it takes speed as units per second: 1000 units at 200 last 5 seconds.
  engine::tween::path(human.transform(), points, speed, engine::tween::PathType::Linear)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this, who] {
        if (who) Arrived(*who);
      });
}

void Virus8::Arrived(engine::GameObject& human) {
  StorySound::Play(*this, enterAudio);
  ++coun;
  // Hiding the person also takes them out of TooClose, which skips inactive ones; otherwise
  // arrivals gathering at the door would count as a collision.
  human.setActive(false);
  // Equality, not >=, so a further arrival does not trigger the win again.
  if (coun == kToWin) GameManager::WinGame(transform(), kWinAfter);
}

void Virus8::Update() {
  if (over) return;
  if (TooClose()) {
    // Set before Fail so later frames neither test the distances nor sort again.
    over = true;
    Fail();
    return;
  }
  SortByHeight();
}

bool Virus8::TooClose() const {
  // Starting j at i + 1 compares each pair once and nobody with themselves. The limit is strict:
  // with minDist 100, an offset of (60, 80) has length 100 and still passes.
  for (size_t i = 0; i < humans.size(); ++i)
    for (size_t j = i + 1; j < humans.size(); ++j) {
      const engine::GameObject* a = humans[i].get();
      const engine::GameObject* b = humans[j].get();
      if (!a || !b || !a->activeSelf() || !b->activeSelf()) continue;
      if ((a->transform().anchoredPosition() - b->transform().anchoredPosition()).length() < minDist) return true;
    }
  return false;
}

// Lower items in front: the highest becomes the first child.
void Virus8::SortByHeight() {
  std::vector<engine::GameObject*> sorted;
  for (auto& h : items)
    if (engine::GameObject* g = h.get()) sorted.push_back(g);
  // Stable, so items with equal keys keep their list order instead of swapping from frame to
  // frame.
  std::stable_sort(sorted.begin(), sorted.end(), [](const engine::GameObject* a, const engine::GameObject* b) {
    return CanvasDepthSorter::heightKey(a->transform().anchoredPosition().y) >
           CanvasDepthSorter::heightKey(b->transform().anchoredPosition().y);
  });
  // Keys 300, 120 and 40 get indices 0, 1 and 2. Going upwards leaves the places already settled
  // alone, and an item already in its place is not touched.
  for (size_t i = 0; i < sorted.size(); ++i) {
    engine::Transform& t = sorted[i]->transform();
    if (t.siblingIndex() != static_cast<int>(i)) t.setSiblingIndex(static_cast<int>(i));
  }
}

void Virus8::Fail() {
  if (resetted) return;
  auto& tweens = engine::tween::TweenSystem::current();
  // Ends the walks before the reload, so nobody keeps moving after the failure.
  for (auto& h : humans)
    if (engine::GameObject* human = h.get()) tweens.kill(human->transform());
  tweens.kill(this);
  StoryEnd::Reload(resetted, gameObject());
}

// over and resetted are not registered, so they start from their defaults in the class.
void register_virus8(engine::TypeRegistry& r) {
  r.type<Virus8>("Virus8")
      .field("enterAudio", &Virus8::enterAudio)
      .field("minDist", &Virus8::minDist)
      .field("speed", &Virus8::speed)
      .field("humans", &Virus8::humans)
      .field("targets", &Virus8::targets)
      .field("items", &Virus8::items)
      .field("coun", &Virus8::coun);
}
