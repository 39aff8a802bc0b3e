#pragma once

namespace engine {
class TypeRegistry;
}

// The settings, language and other-games screens' components.
void registerSettingsTypes(engine::TypeRegistry& r);
