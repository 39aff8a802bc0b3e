/*
 * Sends two bats across the screen in rounds until one of them touches something that matters.
 * Update counts up to Warn, which marks two rows; after warningDur, Fly launches the bats along
 * them, and the end of the flight sets waiting so that Update counts again. BatEntered breaks this
 * cycle and settles the level, with over making sure that only one contact decides.
 */
#include "levels/stories/captain_mary/captain_mary11.h"

#include <utility>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary11::Start() {
  for (auto* bat : {SceneRefs::Need(bat1, *this, "bat1"), SceneRefs::Need(bat2, *this, "bat2")})
    if (bat) bat->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BatEntered(c); }, this);
}

// Time counts only between rounds. Warn clears waiting, so warnings and flight aren't part of
// timerMax.
void CaptainMary11::Update() {
  if (!waiting) return;
  timer += context().time().deltaTime;
  if (timer >= timerMax) Warn();
}

void CaptainMary11::Warn() {
  waiting = false;
  timer = 0;
  // The rows are taken now; the people may still move away from them.
  const std::pair<engine::GameObject*, DraggableItem*> rows[] = {{warning1.get(), maryguy.get()},
                                                                  {warning2.get(), guy1.get()}};
  for (const auto& [warning, person] : rows) {
    if (!warning) continue;
    warning->setActive(true);
    if (!person) continue;
    engine::Transform& w = warning->transform();
    // Only the height follows the person; the warning keeps its own x. The rows come from maryguy
    // and guy1, so guy2 never attracts a bat.
    w.setPosition({w.position().x, person->transform().position().y, 0});
  }
  ExtensionMethods::WaitAndDo(this, warningDur, [this] { Fly(); });
}

void CaptainMary11::Fly() {
  engine::GameObject* w1 = warning1.get();
  engine::GameObject* w2 = warning2.get();
  TriggerEmitter* b1 = bat1.get();
  TriggerEmitter* b2 = bat2.get();
  if (w1) w1->setActive(false);
  if (w2) w2->setActive(false);
  if (!w1 || !w2 || !b1 || !b2) return;
  engine::Transform& t1 = b1->transform();
  engine::Transform& t2 = b2->transform();
  // With maxX 1050 the bats start at x -1050 and 1050, each at the height of its warning.
  t1.setAnchoredPosition({-maxX, w1->transform().anchoredPosition().y});
  t2.setAnchoredPosition({maxX, w2->transform().anchoredPosition().y});
  // Read after both bats are placed, because each one flies to the other's starting x while
  // keeping its own height. In a shared row they therefore meet halfway.
  const engine::Vec3 p1 = t1.position(), p2 = t2.position();
  engine::tween::move(t1, {p2.x, p1.y, p1.z}, batDur).setEase(engine::tween::Ease::Linear).setTarget(this);
  engine::tween::move(t2, {p1.x, p2.y, p2.z}, batDur)
      .setEase(engine::tween::Ease::Linear)
      .setTarget(this)
      .onComplete([this] { waiting = true; });
}

// Serves both bats. When they meet, each may report the other, and over lets only the first report
// through.
void CaptainMary11::BatEntered(engine::Collider2D& other) {
  if (over) return;
  const bool person = StoryNames::Has(other, "guy");
  if (!person && !StoryNames::Has(other, "bat")) return;
  over = true;
  // Both flights have this level as their target, so one call stops the two bats where they are.
  engine::tween::TweenSystem::of(context()).kill(this);
  if (person) {
    Res(0);
  } else {
    TriggerEmitter* b1 = bat1.get();
    if (engine::GameObject* e = SceneRefs::Need(exp, *this, "exp")) {
      // The explosion takes the first bat's place, read before the bats are hidden.
      if (b1) e->transform().setPosition(b1->transform().position());
      e->setActive(true);
    }
    StorySound::Play(*this, expAudio);
    for (TriggerEmitter* b : {b1, bat2.get()})
      if (b) b->gameObject().setActive(false);
    Win(nullptr, 1.5f);
  }
  for (DraggableItem* d : {maryguy.get(), guy1.get(), guy2.get()})
    if (d) d->Disable();
}

// The scene's values replace the defaults in the header, so the pace of a round is tuned there
// through timerMax, warningDur and batDur.
void register_captain_mary11(engine::TypeRegistry& r) {
  r.type<CaptainMary11>("CaptainMary11")
      .base<LevelBase>()
      .field("expAudio", &CaptainMary11::expAudio)
      .field("maxX", &CaptainMary11::maxX)
      .field("warning1", &CaptainMary11::warning1)
      .field("warning2", &CaptainMary11::warning2)
      .field("bat1", &CaptainMary11::bat1)
      .field("bat2", &CaptainMary11::bat2)
      .field("timer", &CaptainMary11::timer)
      .field("timerMax", &CaptainMary11::timerMax)
      .field("warningDur", &CaptainMary11::warningDur)
      .field("batDur", &CaptainMary11::batDur)
      .field("waiting", &CaptainMary11::waiting)
      .field("maryguy", &CaptainMary11::maryguy)
      .field("guy1", &CaptainMary11::guy1)
      .field("guy2", &CaptainMary11::guy2)
      .field("exp", &CaptainMary11::exp);
}
