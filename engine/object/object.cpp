#include "engine/object/object.h"

namespace engine {

// The id is the life token's address: unique among live objects without a
// process-wide counter.
Object::Object()
    : life_(std::make_shared<detail::Life>()), id_(reinterpret_cast<std::uintptr_t>(life_.get())) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
