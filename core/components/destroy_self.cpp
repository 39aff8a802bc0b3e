/*
 * Hands its own game object to the context for destruction when called.
 */
#include "core/components/destroy_self.h"

#include "engine/context/context.h"

void DestroySelf::Destroy() { context().destroy(gameObject()); }
