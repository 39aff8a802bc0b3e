/*
 * Shared steps for retiring a piece, moving it to its place and changing Emily's face.
 */
#include "levels/stories/emily/shared/emily_pieces.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"

void EmilyPieces::TakeOut(TriggerEmitter& piece) {
  piece.setEnabled(false);
  // The drag component is optional; a piece without one only loses its trigger.
  if (auto* drag = piece.gameObject().getComponent<DraggableItem>()) drag->Disable();
}

// The drag ends before the tween starts, so the two do not fight over the position. The tweener is
// returned for further chaining.
engine::tween::Tweener<engine::Vec3>& EmilyPieces::Deliver(TriggerEmitter& piece, engine::Vec3 to, float seconds) {
  TakeOut(piece);
  return engine::tween::move(piece.transform(), to, seconds);
}

void EmilyPieces::Face(const engine::Component& owner, const engine::Handle<engine::Image>& face,
                       const engine::SpriteRef& sprite) {
  if (engine::Image* f = SceneRefs::Need(face, owner, "emilyFace")) f->setSprite(sprite.name);
}
