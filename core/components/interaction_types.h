#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the dragging, picking, contact-relay and button components for
// scene data (after the engine's types, which they build on).
void registerInteractionTypes(engine::TypeRegistry& r);
