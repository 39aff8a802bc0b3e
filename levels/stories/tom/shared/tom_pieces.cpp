/*
 * Resolves handles at the moment of the call, so level code can use pieces that may have gone
 * since it was set up.
 */
#include "levels/stories/tom/shared/tom_pieces.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/object/game_object.h"

DraggableItem* TomPieces::DragOf(const engine::Handle<TriggerEmitter>& piece) {
  TriggerEmitter* t = piece.get();
  return t ? t->gameObject().getComponent<DraggableItem>() : nullptr;
}

void TomPieces::Swap(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to) {
  // Both are checked first, so nothing is hidden without its replacement.
  if (from.get() && to.get()) ExtensionMethods::ReplaceWith(*from.get(), *to.get());
}
