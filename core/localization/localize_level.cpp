/*
 * Shows, hides and repositions scene objects according to the current language, using per-language
 * maps filled in the scene. Awake applies the maps when the component wakes, while AutoFindOthers
 * rebuilds the same maps from the names of sibling objects. Both lean on the EN entry: the lookup
 * falls back to it and the rebuild starts from it.
 */
#include "core/localization/localize_level.h"

#include <string>

#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/scene.h"
#include "engine/text/utf8.h"

namespace {

// Falls back to EN only when the language has no entry at all. With {EN: sign, TR: empty handle},
// TR gives null while a language not in the map gives the sign.
engine::GameObject* entryFor(const Lang_Transform_Dict& dict, Language lang) {
  const auto* entry = languageEntry(dict, lang);
  if (!entry) entry = languageEntry(dict, Language::EN);
  return entry ? entry->get() : nullptr;
}

engine::GameObject* siblingNamed(const engine::GameObject& of, const std::string& name) {
  if (engine::GameObject* parent = of.parent()) {
    for (const auto& c : parent->children())
      if (c->name() == name) return c.get();
    return nullptr;
  }
  // A root object has no parent, so its siblings are the other roots of its scene.
  if (engine::Scene* scene = of.scene())
    for (const auto& r : scene->roots())
      if (r->name() == name) return r.get();
  return nullptr;
}

// Refills dict from its EN object's siblings; false when it has none.
bool findOthers(Lang_Transform_Dict& dict, const std::string& owner) {
  // The lookup goes first because operator[] alone would insert an empty EN entry into a map that
  // has none.
  engine::GameObject* en = languageEntry(dict, Language::EN) ? dict[Language::EN].get() : nullptr;
  if (!en) return false;
  std::u32string name = engine::decodeUtf8(en->name());
  if (name.size() < 2) {
    engine::logWarning("'{}': '{}' is too short to carry a language suffix; its map is left as it is", owner,
                       en->name());
    return false;
  }
  // Cuts the last two characters, counted as code points and not bytes: "Sign_en" leaves "Sign_",
  // and adding the file code "tr" makes "Sign_tr".
  const std::string base = engine::encodeUtf8(std::u32string_view(name).substr(0, name.size() - 2));
  // Built in a separate map, so a language whose sibling is not found loses its old entry instead
  // of keeping it.
  Lang_Transform_Dict refilled;
  refilled[Language::EN] = en;
  for (int i = 0; i < kLanguageCount; ++i) {
    auto lang = static_cast<Language>(i);
    if (lang == Language::EN) continue;
    if (engine::GameObject* g = siblingNamed(*en, base + languageFileCode(lang))) refilled[lang] = g;
  }
  dict = std::move(refilled);
  return true;
}

}  // namespace

void LocalizeLevel::Awake() {
  const Language lang = Strings::curLang();
  for (const auto& dict : activateItems) {
    // Everything in the map is hidden before one object is shown, so an object shared by several
    // languages still ends up active when it is the chosen one.
    for (const auto& [l, object] : dict)
      if (engine::GameObject* g = object.get()) g->setActive(false);
    if (engine::GameObject* shown = entryFor(dict, lang)) shown->setActive(true);
  }
  for (const auto& move : moveItems) {
    engine::GameObject* item = move.item.get();
    if (!item) continue;
    if (engine::GameObject* place = entryFor(move.pos, lang)) item->transform().setPosition(place->transform().position());
  }
}

void LocalizeLevel::AutoFindOthers() {
  int refilled = 0;
  for (auto& dict : activateItems) refilled += findOthers(dict, name()) ? 1 : 0;
  for (auto& move : moveItems) refilled += findOthers(move.pos, name()) ? 1 : 0;
  engine::logInfo("'{}': {} language maps refilled", name(), refilled);
}
