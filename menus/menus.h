#pragma once

namespace engine {
class TypeRegistry;
}

// Sets up the menus for the current context: registers their component
// types (and what their fields use) on r, and installs on
// MenuLinks::current() the links through which the core reads them. The
// app and the test harness call it once, after the core's types.
void registerMenus(engine::TypeRegistry& r);

// The two halves, for callers that need them apart.
void registerMenusTypes(engine::TypeRegistry& r);
void installMenuLinks();
