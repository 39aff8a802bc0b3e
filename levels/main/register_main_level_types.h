#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the main levels' scripts and companions. The app and the
// levels' tests call it once, after the engine's and the core's types.
void registerMainLevelTypes(engine::TypeRegistry& r);
