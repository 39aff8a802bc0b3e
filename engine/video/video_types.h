#pragma once

namespace engine {

class TypeRegistry;

// The video player's registration, called by registerEngineTypes.
void registerVideoTypes(TypeRegistry& r);

}  // namespace engine
