/*
 * Decodes what document recognition read. The case number and arrival time are optional texts, and
 * the amount may come as a number or as a text holding one.
 */
#include "model/entity/file/doc_ocr_info.h"

#include "util/json_reader.h"
#include "util/json_transform_util.h"

DocOcrInfo DocOcrInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "DocOcrInfo");
    // The amount goes through parseDoubleOrNull instead of the reader, so it is not subject to the
    // reader's text check.
    return DocOcrInfo{read.optText(QStringLiteral("caseNo")),
                      JsonTransformUtil::parseDoubleOrNull(json.value(QStringLiteral("amount"))),
                      read.optText(QStringLiteral("arriveTime"))};
}
