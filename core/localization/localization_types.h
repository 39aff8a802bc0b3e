#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the Language enumeration (unless already there) and the
// localised components: LocalizeMe, LocalizeLevel with MoveItem,
// LocalizeSprite, TitleAutoRename, and ListOfStr for the per-language
// string lists of levels.
void registerLocalizationTypes(engine::TypeRegistry& r);
