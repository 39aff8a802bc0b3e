/*
 * Moves a list of pieces down the canvas every frame and ends the level on the first contact of
 * piece 0. Start wires the listeners that keep pressing up to date, and Update reads those flags
 * to hold a piece still. The lists btns, speeds and pressing share one index, so their order must
 * agree. Merge runs from the trigger listener, not from Update.
 */
#include "levels/main/1xx/level174.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

void Level174::Start() {
  // Sized before the listeners are added, since they write pressing[i] without a bounds check.
  pressing.assign(btns.size(), false);
  // A mismatch is only logged; Update then moves just the pieces that have a speed.
  if (speeds.size() != btns.size())
    engine::logError("{}: {} speeds for {} pieces", name(), speeds.size(), btns.size());
  std::vector<engine::GameObject*> pieces = SceneRefs::NeedAll(btns, *this, "btns");
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i]) continue;
    auto* button = pieces[i]->getComponent<ButtonExtended>();
    if (!button) {
      engine::logError("{}: piece {} has no ButtonExtended", name(), i);
      continue;
    }
    button->onPress().addListener([this, i] { pressing[i] = true; }, this);
    button->onRelease().addListener([this, i] { pressing[i] = false; }, this);
  }
  if (pieces.empty() || !pieces[0]) return;
  if (auto* emitter = pieces[0]->getComponent<TriggerEmitter>())
    emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Merge(); }, this);
  else
    engine::logError("{}: piece 0 has no TriggerEmitter", name());
}

void Level174::Update() {
  engine::GameObject* area = canvas.get();
  if (!area) return;
  const float height = area->transform().sizeDelta().y;
  const float dt = context().time().deltaTime;
  for (std::size_t i = 0; i < btns.size() && i < speeds.size(); ++i) {
    engine::GameObject* piece = btns[i].get();
    if (!piece || !piece->activeSelf() || (i < pressing.size() && pressing[i])) continue;
    engine::Transform& t = piece->transform();
    engine::Vec2 p = t.anchoredPosition();
    p.y -= speeds[i] * dt;
    const float h = t.sizeDelta().y;
    // Wraps once the piece is wholly below the canvas. With height 1000 and h 100 the limit is
    // -550, and adding 1100 puts it at 550, wholly above the top edge; any overshoot is kept.
    if (p.y < -height / 2 - h / 2) p.y += height + h;
    t.setAnchoredPosition(p);
  }
}

void Level174::Merge() {
  engine::GameObject* first = btns.empty() ? nullptr : btns[0].get();
  // Hiding piece 0 doubles as the done flag: a further contact finds it inactive and cannot win
  // again.
  if (!first || !first->activeSelf()) return;
  const engine::Vec3 at = first->transform().position();
  first->setActive(false);
  if (btns.size() > 1)
    if (engine::GameObject* second = btns[1].get()) second->setActive(false);
  if (engine::GameObject* g = SceneRefs::Need(green, *this, "green")) {
    LevelDrops::PutAt(g->transform(), {at.x, at.y});
    g->setActive(true);
  }
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level174(engine::TypeRegistry& r) {
  r.type<Level174>("Level174")
      .field("green", &Level174::green)
      .field("canvas", &Level174::canvas)
      .field("speeds", &Level174::speeds)
      .field("btns", &Level174::btns);
}
