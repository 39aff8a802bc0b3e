#pragma once

#include <memory>

namespace engine {

class AnimationBindings;
class TypeRegistry;

// Lets animation tracks drive every registered field (bool, number, string,
// vector, colour; enums and asset references by name) and animation events
// call every registered method, beyond what the animation module binds
// itself. An event's string becomes a number for a method that takes one.
void linkAnimationToRegistry(AnimationBindings& bindings, std::shared_ptr<const TypeRegistry> types);

}  // namespace engine
