/*
 * Converts between contact-reach codes, the enum, the contact-list tag and the form choices.
 */
#include "model/entity/case/contact_connect_type.h"

ContactConnectType contactConnectTypeOfCode(const QString &code) {
    if (code == QLatin1String("1")) {
        return ContactConnectType::yes;
    }
    // Only an exact match counts: "0", an empty text or " 1" all read as unknown.
    return code == QLatin1String("2") ? ContactConnectType::no : ContactConnectType::unknown;
}

QString contactConnectTypeLabel(ContactConnectType type) {
    switch (type) {
    case ContactConnectType::yes:
        return QStringLiteral("可联");
    case ContactConnectType::no:
        return QStringLiteral("不可联");
    case ContactConnectType::unknown:
        break;
    }
    // Also reached by a value outside the enum.
    return QStringLiteral("未验证");
}

// The "0" choice reads back as unknown through contactConnectTypeOfCode.
QList<QPair<QString, QString>> contactConnectChoices() {
    return {{QStringLiteral("1"), QStringLiteral("是")},
            {QStringLiteral("2"), QStringLiteral("否")},
            {QStringLiteral("0"), QStringLiteral("未验证")}};
}
