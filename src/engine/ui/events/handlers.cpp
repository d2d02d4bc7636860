/*
 * Decides which object hears an event and calls the handlers there. A table indexed by event type
 * pairs a test for the handler interface with a call through it: the search upwards uses the test,
 * and delivery to one object uses both. Event triggers are asked beside the table, because their
 * types are chosen at run time and not by interface.
 */
#include "engine/ui/events/handlers.h"

#include "engine/ui/events/event_trigger.h"
#include "engine/ui/layout/ui_component.h"

namespace tamrel {
namespace {

struct Route {
    bool (*reaches)(const Component&);
    void (*call)(Component&, EventData&);
};

template <class Interface, class Data, void (Interface::*Method)(Data&)>
constexpr Route MakeRoute() {
    return {[](const Component& component) { return dynamic_cast<const Interface*>(&component) != nullptr; },
            [](Component& component, EventData& data) {
                auto* fitting = dynamic_cast<Data*>(&data);
                if (!fitting) throw Error("a pointer event needs pointer data");
                (dynamic_cast<Interface&>(component).*Method)(*fitting);
            }};
}

#define ROUTE(Name, Data) MakeRoute<Name##Handler, Data, &Name##Handler::On##Name>()

/// In the order of `EventType`.
constexpr Route kRoutes[] = {
    ROUTE(PointerEnter, PointerData),  ROUTE(PointerExit, PointerData),  ROUTE(PointerDown, PointerData),
    ROUTE(PointerUp, PointerData),     ROUTE(PointerClick, PointerData), ROUTE(Drag, PointerData),
    ROUTE(Drop, PointerData),          ROUTE(Scroll, PointerData),       ROUTE(UpdateSelected, EventData),
    ROUTE(Select, EventData),          ROUTE(Deselect, EventData),       ROUTE(Move, EventData),
    ROUTE(PotentialDrag, PointerData), ROUTE(BeginDrag, PointerData),    ROUTE(EndDrag, PointerData),
    ROUTE(Submit, EventData),          ROUTE(Cancel, EventData),
};

#undef ROUTE

const Route& RouteOf(EventType type) {
    // A negative value turns into a huge `size_t`, so this one comparison rejects both ends.
    if (static_cast<size_t>(type) >= std::size(kRoutes))
        throw Error("there is no event type {}", static_cast<int>(type));
    return kRoutes[static_cast<size_t>(type)];
}

}  // namespace

bool Handles(const SceneObject& object, EventType type) {
    for (const Component* component : object.Components()) {
        if (!component->Running()) continue;
        const auto* trigger = dynamic_cast<const EventTrigger*>(component);
        // A trigger answers for the whole gesture here but runs only exact matches. One with just
        // a click entry is therefore found for PointerDown, although delivering PointerDown to it
        // runs no callback.
        if (RouteOf(type).reaches(*component) || (trigger && trigger->Takes(type))) return true;
    }
    return false;
}

SceneObject* FindHandler(SceneObject* start, EventType type) {
    while (start && !Handles(*start, type)) start = start->Parent();
    return start;
}

void Deliver(SceneObject* object, EventType type, EventData& data) {
    if (!object) return;
    const Route& route = RouteOf(type);
    // Chosen first, so that a handler which an earlier one adds or switches on does not hear this same event.
    std::vector<Component*> receivers;
    ForEachRunning<Component>(*object, [&](Component& component) {
        if (route.reaches(component) || dynamic_cast<EventTrigger*>(&component)) receivers.push_back(&component);
    });
    for (Component* component : receivers) {
        // Asked again, because an earlier receiver may have switched this one off since the list
        // was made. The guard also catches the error that the route throws for data of the wrong
        // kind.
        if (component->Running() && route.reaches(*component)) component->Guard([&] { route.call(*component, data); });
        if (auto* trigger = dynamic_cast<EventTrigger*>(component)) trigger->Run(type, data);
    }
}

}  // namespace tamrel
