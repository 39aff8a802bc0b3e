#pragma once

namespace engine {
class TypeRegistry;
}

// The menus' layer of the game (its entry in gameModules()).
// Registers the menus' component types, the services' among them, after
// the core's.
void registerMenusTypes(engine::TypeRegistry& r);
// Installs on MenuLinks::current() the links through which the core reads
// the menus: the popups' open flags and watch-ad popup, and the services'.
void installMenuLinks();
