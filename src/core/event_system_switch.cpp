/*
 * Passes the component's state on to the event system's `suspended` flag.
 */
#include "core/event_system_switch.h"

#include "engine/scene/engine.h"
#include "engine/ui/events/event_system.h"

namespace tamrel {

void EventSystemSwitch::Suspend(bool on) {
    Service<EventSystem>().suspended = on;
}

}  // namespace tamrel
