/*
 * Lights candles by contact and wins once two burn. A candle's trigger leads to Touched, which
 * decides whether the thing that touched it may light it; Light changes the candle and raises
 * count, and Solved sends the candles home and delays the win. candle(k) lets these methods treat
 * the separately named fields as a numbered row.
 */
#include "levels/main/0xx/level99.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

// Gives pointers to the members, not copies, so writing through lit or startPos changes the
// level's own fields. A number other than 1 or 2 means the third candle.
Level99::Candle Level99::candle(int k) {
  switch (k) {
    case 1: return {&mum1, &isMum1On, &mum1StartPos};
    case 2: return {&mum2, &ismum2On, &mum2StartPos};
    default: return {&mum3, &ismum3On, &mum3StartPos};
  }
}

void Level99::Start() {
  static constexpr const char* kFields[] = {"mum1", "mum2", "mum3"};
  for (int k = 1; k <= 3; ++k) {
    Candle c = candle(k);
    TriggerEmitter* e = SceneRefs::Need(*c.emitter, *this, kFields[k - 1]);
    if (!e) continue;
    engine::Vec3 p = e->transform().position();
    *c.startPos = {p.x, p.y};
    e->OnTriggerEnter2d.addListener([this, k](engine::Collider2D& other) { Touched(k, other); }, this);
  }
}

void Level99::Touched(int k, engine::Collider2D& other) {
  if (over) return;
  Candle c = candle(k);
  // A burning candle ignores contacts, so when it touches an unlit one only the unlit one changes
  // and count rises by 1, not 2. The match is also not spent on a candle that already burns.
  if (*c.lit) return;
  const std::string& tag = other.gameObject().tag();
  if (tag == "Player") {
    if (isKibritOff) return;
    isKibritOff = true;
    if (engine::Image* match = SceneRefs::Need(kibrit, *this, "kibrit")) match->setSprite(kibirOff.name);
    Light(c);
  } else if (tag == "Enemy") {
    Light(c);
    // The match lights candle 1 and count is 1; candle 1 touching candle 2 makes it 2, and the
    // level is solved.
    if (count == 2) Solved();
  }
}

void Level99::Light(const Candle& c) {
  *c.lit = true;
  ++count;
  TriggerEmitter* e = c.emitter->get();
  if (!e) return;
  if (auto* image = e->gameObject().getComponent<engine::Image>()) image->setSprite(mumYanan.name);
  // Enabled on lighting, so a burning candle can be carried to another.
  if (auto* drag = e->gameObject().getComponent<DraggableItem>()) drag->Enable();
}

void Level99::Solved() {
  // Set before the candles move, so contacts on the way home light nothing.
  over = true;
  for (int k = 1; k <= 3; ++k) {
    Candle c = candle(k);
    TriggerEmitter* e = c.emitter->get();
    if (!e) continue;
    if (auto* drag = e->gameObject().getComponent<DraggableItem>()) drag->Disable();
    engine::Transform& t = e->transform();
    // The present z is kept; only x and y return to the values stored in Start.
    engine::tween::move(t, {c.startPos->x, c.startPos->y, t.position().z}, returnTime);
  }
  ExtensionMethods::WaitAndDo(this, winDelay,
                              [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
}

void register_level99(engine::TypeRegistry& r) {
  r.type<Level99>("Level99")
      .field("kibrit", &Level99::kibrit)
      .field("kibirOff", &Level99::kibirOff)
      .field("mum1", &Level99::mum1)
      .field("mum2", &Level99::mum2)
      .field("mum3", &Level99::mum3)
      .field("mumYanan", &Level99::mumYanan)
      .field("isKibritOff", &Level99::isKibritOff)
      .field("count", &Level99::count)
      .field("isMum1On", &Level99::isMum1On)
      .field("ismum2On", &Level99::ismum2On)
      .field("ismum3On", &Level99::ismum3On)
      .field("mum1StartPos", &Level99::mum1StartPos)
      .field("mum2StartPos", &Level99::mum2StartPos)
      .field("mum3StartPos", &Level99::mum3StartPos)
      .field("over", &Level99::over)
      .field("returnTime", &Level99::returnTime)
      .field("winDelay", &Level99::winDelay);
}
