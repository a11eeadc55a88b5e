/*
 * Builds a RepaymentChannel from a backend object by reading each of its five keys as a text
 * through JsonReader, with the empty text as the default.
 */
#include "model/entity/case/repayment_channel.h"

#include "util/json_reader.h"

RepaymentChannel RepaymentChannel::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "RepaymentChannel");
    // Every key goes through the same text read, so each field follows one rule for an absent or
    // null value.
    const auto text = [&read](const char *key) { return read.text(QLatin1String(key), QString()); };
    return RepaymentChannel{text("partyACoId"), text("partyACoName"), text("partyBCoId"), text("partyBCoName"),
                            text("repaymentCompanyId")};
}
