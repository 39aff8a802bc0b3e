#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the core's component types (and the enums and structures their
// fields use). The app and the tests call it once on their registry.
void registerCoreTypes(engine::TypeRegistry& r);
