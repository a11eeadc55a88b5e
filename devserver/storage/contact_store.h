#pragma once

#include "storage/area_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The contacts through whom a debtor can be reached, kept per debtor by identity-card number and
// shared by every case of that debtor. The debtor's own entry is not one of them: it is the debtor
// (CaseStore). The demo contacts are written with the cases (CaseSeed).
class ContactStore : public AreaStore {
public:
    using AreaStore::AreaStore;

    bool seed() override { return true; }

    static QString idFor(qint64 seq);

    // In the order they were added.
    QJsonArray contactsOf(const QString &relatedIdCard) const;
    std::optional<QJsonObject> byId(const QString &id) const;
    // Stores a new contact under the next id and answers the id (empty when it failed).
    QString insert(QJsonObject contact);
    bool update(const QJsonObject &contact);
    bool remove(const QString &id);

protected:
    QStringList schema() const override;
};
