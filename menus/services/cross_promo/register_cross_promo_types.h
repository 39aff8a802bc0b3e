#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the cross-promotion's components.
void registerCrossPromoTypes(engine::TypeRegistry& r);
