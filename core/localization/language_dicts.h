#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/localization/language.h"
#include "engine/object/game_object.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/ui/button.h"

// Per-language values that scenes fill. A language may have no entry; a
// script that reads one decides what a missing language gets.

// Scene objects per language: the one to show, or the place to move to.
using Lang_Transform_Dict = std::map<Language, engine::Handle<engine::GameObject>>;
// Sprites per language.
using Language_Sprite_Dict = std::map<Language, engine::SpriteRef>;
// A level's text per language (an expected answer, a label).
using Language_String_Dict = std::map<Language, std::string>;

struct ListOfStr {
  std::vector<std::string> list;
  bool operator==(const ListOfStr&) const = default;
};

// A level's string lists per language.
using Language_StringList_Dict = std::map<Language, ListOfStr>;
// The language popup's button per language.
using Language_Button_Dict = std::map<Language, engine::Handle<engine::Button>>;

// The language's entry, or null.
template <class V>
const V* languageEntry(const std::map<Language, V>& dict, Language lang) {
  auto it = dict.find(lang);
  return it == dict.end() ? nullptr : &it->second;
}

// A script's own answer fields, one per language it names: the field of
// the current language, or fallback's for a language the script does not
// list (its default branch).
template <class Owner, class V>
using LanguageFields = std::map<Language, V Owner::*>;

template <class Owner, class V>
const V& languageField(const Owner& owner, const LanguageFields<Owner, V>& fields, Language lang,
                       V Owner::*fallback) {
  const auto* field = languageEntry(fields, lang);
  return owner.*(field ? *field : fallback);
}
