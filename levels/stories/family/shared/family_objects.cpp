/*
 * Null-checked helpers over object handles, with no state of their own, so a level can leave
 * optional pictures empty.
 */
#include "levels/stories/family/shared/family_objects.h"

#include "core/extension_methods/extension_methods.h"
#include "engine/object/game_object.h"

void FamilyObjects::Swap(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to) {
  // Both ends must resolve; with either missing, the picture already showing is left as it is.
  if (engine::GameObject* a = from.get())
    if (engine::GameObject* b = to.get()) ExtensionMethods::ReplaceWith(*a, *b);
}

void FamilyObjects::Show(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.get()) g->setActive(on);
}

bool FamilyObjects::Shown(const engine::Handle<engine::GameObject>& h) { return h.get() && h.get()->activeSelf(); }
