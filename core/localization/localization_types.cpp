/*
 * Describes the localisation enumerations, structs and components to the engine's type registry
 * under the string names given here. A single function makes one pass over the registry it is
 * handed; the Language enumeration is the only registration guarded by a lookup first.
 */
#include "core/localization/localization_types.h"

#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/localization/language_dicts.h"
#include "core/localization/localize_level.h"
#include "core/localization/localize_me.h"
#include "core/localization/localize_sprite.h"
#include "core/localization/title_auto_rename.h"
#include "engine/reflect/type_registry.h"

void registerLocalizationTypes(engine::TypeRegistry& r) {
  // Other parts of the core key maps by language too; whoever comes first
  // registers it.
  if (!r.findEnum(std::type_index(typeid(Language)))) {
    auto e = r.enumeration<Language>("Language");
    // Names are taken from kLanguageNames by index, so that table has to follow the order of the
    // Language values from 0 to kLanguageCount - 1.
    for (int i = 0; i < kLanguageCount; ++i)
      e.value(std::string(kLanguageNames[static_cast<size_t>(i)]), static_cast<Language>(i));
  }

  using Item = LocalizeMe::ItemType;
  // Each name is paired with its enumerator by hand: a new ItemType needs a line here as well as a
  // case in LocalizeMe::BuildText.
  r.enumeration<Item>("ItemType")
      .value("title", Item::title)
      .value("question", Item::question)
      .value("hint", Item::hint)
      .value("endText", Item::endText)
      .value("customWithLevel", Item::customWithLevel)
      .value("custom", Item::custom)
      .value("shopLoading", Item::shopLoading)
      .value("fontOnly", Item::fontOnly)
      .value("hint2", Item::hint2)
      .value("customWithOneSpecial", Item::customWithOneSpecial);
  // storeInitialized is left out because it is a flag of the context, not a field of one
  // component.
  r.type<LocalizeMe>("LocalizeMe")
      .field("itemType", &LocalizeMe::itemType)
      .field("customKey", &LocalizeMe::customKey)
      .field("specialText1", &LocalizeMe::specialText1)
      .method("SetText", &LocalizeMe::SetText);

  r.structure<MoveItem>("MoveItem").field("item", &MoveItem::item).field("pos", &MoveItem::pos);
  r.type<LocalizeLevel>("LocalizeLevel")
      .field("activateItems", &LocalizeLevel::activateItems)
      .field("moveItems", &LocalizeLevel::moveItems)
      .method("AutoFindOthers", &LocalizeLevel::AutoFindOthers);

  r.type<LocalizeSprite>("LocalizeSprite")
      .field("sprites", &LocalizeSprite::sprites)
      .field("setNativeSize", &LocalizeSprite::setNativeSize);

  r.type<TitleAutoRename>("TitleAutoRename");

  r.structure<ListOfStr>("ListOfStr").field("list", &ListOfStr::list);
}
