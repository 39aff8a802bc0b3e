/*
 * Runs a chain of steps: a first contact grows the heart, the finished growth releases the calves,
 * and tapping enough of them away wins. CowsMeet, CalvesOut and the click handlers from Start each
 * take one link, and the completion of the heart tween leads from the first to the second.
 */
#include "levels/main/0xx/level96.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level96::Start() {
  if (TriggerEmitter* cow = SceneRefs::Need(cow1, *this, "cow1"))
    cow->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { CowsMeet(other); }, this);
  for (const auto& kid : kids)
    SceneRefs::OnClick(kid, *this, "kids", [this](engine::Button& calf) {
      // Hidden at once, so a calf cannot be tapped twice in a row; the exact test on count then
      // wins on the fourth tap by default and not again.
      calf.gameObject().setActive(false);
      if (++count == calvesToWin) LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject());
    });
}

void Level96::CowsMeet(engine::Collider2D& other) {
  // The cows stay together once met; a further contact must not bring
  // tapped calves back.
  if (met_) return;
  met_ = true;
  if (TriggerEmitter* cow = cow1.get())
    if (auto* drag = cow->gameObject().getComponent<DraggableItem>()) drag->Disable();
  // No tag is checked, so the first collider touched counts as the other cow; it may lack a
  // DraggableItem.
  if (auto* drag = other.gameObject().getComponent<DraggableItem>()) drag->Disable();
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  engine::GameObject* h = SceneRefs::Need(heart, *this, "heart");
  // Without a heart there is no tween to complete, so the calves stay hidden.
  if (!h) return;
  engine::tween::scale(h->transform(), 1.0f, heartTime)
      .setEase(engine::tween::Ease::OutBack)
      .setId(this)
      .onComplete([this] { CalvesOut(); });
}

void Level96::CalvesOut() {
  engine::GameObject* h = heart.get();
  if (!h) return;
  const engine::Vec3 from = h->transform().position();
  engine::Random& random = context().random();
  for (const auto& kid : kids) {
    engine::Button* calf = kid.get();
    if (!calf) continue;
    engine::GameObject& g = calf->gameObject();
    engine::Transform& t = g.transform();
    // Read before the calf is put on the heart: this is where the scene placed it and where the
    // flight must end.
    const engine::Vec3 place = t.position();
    g.setActive(true);
    t.setPosition(from);
    const float flight = random.range(flightMin, flightMax);
    const float delay = random.range(0.0f, delayMax);
    // Delay and flight time are drawn per calf, so they do not move as one block; by default the
    // last lands within 0.2 + 0.6 = 0.8 s. The sound is tied to the start of the tween, not to
    // this loop.
    engine::tween::move(t, place, flight).setDelay(delay).onStart([&g] {
      if (auto* source = g.getComponent<engine::AudioSource>()) source->play();
    });
  }
}

void register_level96(engine::TypeRegistry& r) {
  r.type<Level96>("Level96")
      .field("cow1", &Level96::cow1)
      .field("heart", &Level96::heart)
      .field("kids", &Level96::kids)
      .field("count", &Level96::count)
      .field("heartTime", &Level96::heartTime)
      .field("flightMin", &Level96::flightMin)
      .field("flightMax", &Level96::flightMax)
      .field("delayMax", &Level96::delayMax)
      .field("calvesToWin", &Level96::calvesToWin);
}
