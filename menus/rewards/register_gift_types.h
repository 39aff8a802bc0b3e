#pragma once

namespace engine {
class TypeRegistry;
}

// The gift popups: the level's once-a-day gift, the daily and the
// third-day gift.
void registerGiftTypes(engine::TypeRegistry& r);
