#include "model/entity/file/file_upload_info.h"

#include "util/json_reader.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// The text fields, by key; "fileId" also falls back to "id".
const std::array<std::pair<const char *, std::optional<QString> FileUploadInfo::*>, 5> textFields = {{
    {"fileId", &FileUploadInfo::fileId},
    {"fileName", &FileUploadInfo::fileName},
    {"fileSuffix", &FileUploadInfo::fileSuffix},
    {"fileUrl", &FileUploadInfo::fileUrl},
    {"createTime", &FileUploadInfo::createTime},
}};

}  // namespace

FileUploadInfo FileUploadInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "FileUploadInfo");
    FileUploadInfo info;
    for (const auto &[key, field] : textFields) {
        info.*field = read.optText(QLatin1String(key));
    }
    if (!info.fileId) {
        info.fileId = read.optText(QStringLiteral("id"));
    }
    info.fileSize = readSize(json.value(QStringLiteral("fileSize"))).value_or(0);
    return info;
}

QJsonObject FileUploadInfo::toJson() const {
    QJsonObject json;
    for (const auto &[key, field] : textFields) {
        JsonReader::putOpt(json, QLatin1String(key), this->*field);
    }
    json.insert(QStringLiteral("fileSize"), fileSize);
    return json;
}

std::optional<qint64> FileUploadInfo::readSize(const QJsonValue &value) {
    if (value.isString()) {
        bool ok = false;
        const qint64 size = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(size) : std::nullopt;
    }
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double real = std::trunc(value.toDouble());
    // 2^63 itself does not fit; every double below it does.
    if (!std::isfinite(real) || real >= 9223372036854775808.0 || real < -9223372036854775808.0) {
        return std::nullopt;
    }
    // An integer read from the JSON text keeps all its digits; a real is truncated.
    return value.toInteger(qint64(real));
}
