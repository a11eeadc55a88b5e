#include "model/entity/case/repayment_record.h"

#include "util/json_reader.h"
#include "util/json_transform_util.h"

RepaymentRecord RepaymentRecord::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "RepaymentRecord");
    RepaymentRecord record;
    record.repaymentAmount = JsonTransformUtil::parseDouble(json.value(QStringLiteral("repaymentAmount")));
    record.repaymentDate = read.optText(QStringLiteral("repaymentDate"));
    record.certificateUrl = read.optText(QStringLiteral("certificateUrl"));
    record.certificateName = read.optText(QStringLiteral("certificateName"));
    record.reviewStatus = repaymentReviewStatusOfCode(read.optText(QStringLiteral("reviewStatus")));
    return record;
}
