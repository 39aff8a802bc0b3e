/*
 * Ties one face to a dragged line and wins when the line's trigger is entered. LateUpdate places
 * the right face from the line's position on each frame, while Met, run by the trigger, fixes the
 * line in place and schedules the win. Start must store the face's first position before
 * LateUpdate can use it.
 */
#include "levels/main/2xx/level286.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level286::Start() {
  if (engine::GameObject* right = SceneRefs::Need(faceR, *this, "faceR"))
    faceRStartPos = right->transform().anchoredPosition();
  SceneRefs::Need(faceL, *this, "faceL");
  engine::GameObject* l = SceneRefs::Need(line, *this, "line");
  if (!l) return;
  if (auto* emitter = l->getComponent<TriggerEmitter>())
    emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Met(); }, this);
  else
    engine::logError("{}: line has no TriggerEmitter", name());
}

void Level286::LateUpdate() {
  engine::GameObject* l = line.get();
  engine::GameObject* right = faceR.get();
  // Worked out afresh from the stored start, so nothing adds up from frame to frame: a line at x =
  // -30 puts the face 60 units left of its start.
  if (l && right) right->transform().setAnchoredPosition(faceRStartPos + l->transform().anchoredPosition() * kFollow);
}

void Level286::Met() {
  engine::GameObject* l = line.get();
  if (!l) return;
  if (auto* emitter = l->getComponent<TriggerEmitter>()) emitter->setEnabled(false);
  // Dragging ends before the line is placed, or the finger could pull it off again.
  if (auto* item = l->getComponent<DraggableItem>()) item->setEnabled(false);
  // Only the line is moved here. The right face follows in the next LateUpdate, which goes on
  // running.
  if (engine::GameObject* left = faceL.get()) l->transform().setAnchoredPosition(left->transform().anchoredPosition());
  AudioManager::PlaySnap();
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level286(engine::TypeRegistry& r) {
  r.type<Level286>("Level286")
      .field("line", &Level286::line)
      .field("faceR", &Level286::faceR)
      .field("faceL", &Level286::faceL);
}
