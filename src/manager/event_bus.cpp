#include "manager/event_bus.h"

EventBus &EventBus::instance() {
    static EventBus bus;
    return bus;
}

void EventBus::addListener(const QString &name, Listener listener) {
    listeners_.insert(name, std::move(listener));
}

void EventBus::commit(const QString &name, const std::optional<QString> &argument) const {
    const auto found = listeners_.constFind(name);
    if (found == listeners_.constEnd() || !*found) {
        return;
    }
    // A copy, so that a listener may replace itself while it runs.
    const Listener listener = *found;
    listener(argument);
}
