#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Whether a debtor's contact can be reached.
enum class ContactConnectType { yes, no, unknown };

// "1" yes, "2" no, anything else unknown.
ContactConnectType contactConnectTypeOfCode(const QString &code);
// The tag in the contact list: "可联", "不可联", "未验证".
QString contactConnectTypeLabel(ContactConnectType type);
// The choices of the contact form, in the order offered: "1" "是", "2" "否", "0" "未验证".
QList<QPair<QString, QString>> contactConnectChoices();
