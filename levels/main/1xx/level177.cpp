/*
 * Locks a piece into the slot it touches and counts the filled slots until the level is won. Start
 * gives each piece a listener that passes the piece and the touched collider to Placed.
 */
#include "levels/main/1xx/level177.h"

#include <string>

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

void Level177::Start() {
  for (std::size_t i = 0; i < ones.size(); ++i) {
    const std::string field = "ones[" + std::to_string(i) + "]";
    LevelDrops::OnEnter(ones[i], *this, field.c_str(), [this, i](engine::Collider2D& other) {
      // The handle is resolved again at contact time instead of keeping a raw pointer from Start.
      if (TriggerEmitter* p = ones[i].get()) Placed(*p, other);
    });
  }
}

void Level177::Placed(TriggerEmitter& piece, engine::Collider2D& slot) {
  if (!LevelDrops::Tagged(slot, "Player")) return;
  ++count;
  engine::GameObject& place = slot.gameObject();
  // A filled slot is switched off so that a second piece cannot land in it and be counted.
  place.setActive(false);
  AudioManager::PlaySnap();
  if (auto* label = piece.getComponent<engine::Label>()) label->setRaycastTarget(false);
  if (auto* item = piece.getComponent<DraggableItem>()) item->setEnabled(false);
  const engine::Vec3 p = place.transform().position();
  LevelDrops::PutAt(piece.gameObject().transform(), {p.x, p.y});
  // With its collider and dragging off, a placed piece no longer takes part, so count stands for
  // distinct pieces.
  if (auto* box = piece.getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
  if (count == kSlots) LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level177(engine::TypeRegistry& r) {
  r.type<Level177>("Level177").field("ones", &Level177::ones).field("count", &Level177::count);
}
