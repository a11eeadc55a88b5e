/*
 * Decodes a bank from JSON and matches it against a search keyword in either direction.
 */
#include "model/entity/bank_card/bank_organ.h"

#include "util/json_reader.h"

BankOrgan BankOrgan::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "BankOrgan");
    return BankOrgan{read.requiredText(QStringLiteral("bankCodeId")), read.requiredText(QStringLiteral("bankName"))};
}

// Keyword "工商" matches bank "工商银行", and so does "中国工商银行", which contains the name.
bool BankOrgan::matches(const QString &keyword) const {
    return bankName.contains(keyword) || keyword.contains(bankName);
}
