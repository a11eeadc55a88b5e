/*
 * Builds the partial edit body: "id" plus only the optional fields that are set.
 */
#include "model/entity/organization/company_edit_param.h"

QJsonObject CompanyEditParam::toJson() const {
    QJsonObject body{{QStringLiteral("id"), id}};
    if (nickName) {
        body.insert(QStringLiteral("nickName"), *nickName);
    }
    if (serviceAreas) {
        body.insert(QStringLiteral("serviceAreas"), *serviceAreas);
        // Area ids without names still send "serviceAreasName", as an empty text. Names without
        // ids are never sent.
        body.insert(QStringLiteral("serviceAreasName"), serviceAreasName.value_or(QString()));
    }
    if (companyDescription) {
        body.insert(QStringLiteral("companyDescription"), *companyDescription);
    }
    return body;
}
