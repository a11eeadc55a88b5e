#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

// A bank a card can belong to.
struct BankOrgan {
    QString bankCodeId;
    QString bankName;

    // Throws DecodeError when either text is absent or of another kind.
    static BankOrgan fromJson(const QJsonObject &json);
    // The keyword is part of the bank's name, or the name part of the keyword.
    bool matches(const QString &keyword) const;
};

Q_DECLARE_METATYPE(BankOrgan)
