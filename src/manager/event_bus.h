#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

// Named in-process events with exactly one listener each ("Logout", "amountChanged").
class EventBus {
public:
    using Listener = std::function<void(const std::optional<QString> &argument)>;

    static inline const QString logout = QStringLiteral("Logout");
    static inline const QString amountChanged = QStringLiteral("amountChanged");

    static EventBus &instance();

    // Replaces any listener already stored under the name.
    void addListener(const QString &name, Listener listener);
    void removeListener(const QString &name) { listeners_.remove(name); }
    // Calls the listener at once, on the caller's thread; does nothing without one.
    void commit(const QString &name, const std::optional<QString> &argument = std::nullopt) const;

private:
    QHash<QString, Listener> listeners_;
};
