/*
 * Tells whether a picture is shown and swaps one for another, checking the handles first so that
 * callers may pass ones the scene left unset.
 */
#include "levels/stories/fitness/shared/fitness_pieces.h"

#include "core/extension_methods/extension_methods.h"
#include "engine/object/game_object.h"

bool FitnessPieces::Shown(const engine::Handle<engine::GameObject>& g) { return g && g->activeSelf(); }

void FitnessPieces::Swap(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to) {
  if (engine::GameObject* a = from.get())
    if (engine::GameObject* b = to.get()) ExtensionMethods::ReplaceWith(*a, *b);
}
