#include "engine/ui/event_trigger.h"
