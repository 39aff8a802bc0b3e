/*
 * Registers a level whose fields come from the shared dot-line helper.
 */
#include "levels/main/2xx/level265.h"

#include "engine/reflect/type_registry.h"

void register_level265(engine::TypeRegistry& r) {
  auto b = r.type<Level265>("Level265");
  registerDotLineFields(b);
}
