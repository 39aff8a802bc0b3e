#pragma once

namespace engine {

class TypeRegistry;

// Registers the engine's own component types. Each library target has one
// such function (the game's layers their own), called once by the app and by
// the tests on the registry they use. A module of the engine that adds
// components registers them in a function of its own .cpp, called from
// registerEngineTypes.
void registerEngineTypes(TypeRegistry& r);

}  // namespace engine
