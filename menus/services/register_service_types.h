#pragma once

namespace engine {
class TypeRegistry;
}

// The services' scene components (consent, the second remote configuration).
void registerServiceTypes(engine::TypeRegistry& r);
// Puts the services on the core's links of the current context:
// remoteSettings, remoteConfigController, cloudConfigController,
// notificationController, offerwallManager and settingsPanel.
void installServiceLinks();
