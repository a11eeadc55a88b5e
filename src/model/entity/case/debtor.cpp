#include "model/entity/case/debtor.h"

#include "model/entity/case/record_json.h"

Debtor Debtor::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "Debtor");
    RecordJson::dropTexts(read, {"debtorSex", "debtorNation", "debtorBirthday", "debtorDomicile", "debtorAddress"});
    return Debtor{read.optText(QStringLiteral("debtorName")), read.optText(QStringLiteral("debtorIdCard")),
                  read.optText(QStringLiteral("debtorPhone")), read.optText(QStringLiteral("debtorAddressIdCard"))};
}
