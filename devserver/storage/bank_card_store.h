#pragma once

#include "storage/area_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

class OrganizationStore;

// The banks a card can belong to and the cards users bound: personal cards ("type" "1") and the
// organizations' cards, which the client never shows. The demo card numbers are invented.
class BankCardStore : public AreaStore {
public:
    BankCardStore(DevDatabase &database, const OrganizationStore &organizations);

    // The tables, and the bank list in a database made before there were banks.
    bool createSchema() override;
    bool seed() override;

    // {"bankCodeId", "bankName"} in the order of the list.
    QJsonArray banks() const;
    std::optional<QString> bankName(const QString &bankCodeId) const;

    // In the order they were bound.
    QJsonArray cardsOf(const QString &userId) const;
    std::optional<QJsonObject> byId(const QString &id) const;
    bool hasCardNumber(const QString &userId, const QString &cardNo) const;
    // Stores the card under the next id and answers the id (empty when it failed).
    QString insert(QJsonObject card);
    bool remove(const QString &id);
    void removeAllOf(const QString &userId);

protected:
    QStringList schema() const override;

private:
    bool insertBanks();

    const OrganizationStore &organizations_;
};
