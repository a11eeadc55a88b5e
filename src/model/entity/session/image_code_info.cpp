/*
 * Converts an image verification code between JSON and its three fields.
 */
#include "model/entity/session/image_code_info.h"

#include "util/json_reader.h"

ImageCodeInfo ImageCodeInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "ImageCodeInfo");
    // All three keys are required, and a missing or non-text one fails the whole record.
    return ImageCodeInfo{read.requiredText(QStringLiteral("codeImage")), read.requiredText(QStringLiteral("imgCode")),
                         read.requiredText(QStringLiteral("id"))};
}

// Writes the same three keys fromJson reads.
QJsonObject ImageCodeInfo::toJson() const {
    return QJsonObject{{QStringLiteral("codeImage"), codeImage}, {QStringLiteral("imgCode"), imgCode},
                       {QStringLiteral("id"), id}};
}
