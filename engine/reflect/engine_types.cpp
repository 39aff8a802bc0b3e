#include "engine/reflect/engine_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {
void registerUi(TypeRegistry& r) {
  r.type<Graphic>("Graphic")
      .property("color", &Graphic::color, &Graphic::setColor)
      .property("raycastTarget", &Graphic::raycastTarget, &Graphic::setRaycastTarget)
      .method("SetAlpha", &Graphic::setAlpha);
}
}  // namespace

void registerEngineTypes(TypeRegistry& r) { registerUi(r); }

}  // namespace engine
