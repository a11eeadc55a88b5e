#include "model/entity/case/mediate_record.h"

#include "util/json_reader.h"

MediateRecord MediateRecord::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "MediateRecord");
    return MediateRecord{read.optText(QStringLiteral("id")), read.optText(QStringLiteral("content"))};
}
