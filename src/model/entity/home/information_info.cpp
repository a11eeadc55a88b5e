/*
 * Decodes a published article through a key table built once. It requires "id" up front and reads
 * the counts strictly. It also derives the article's date line and its cover address for display.
 * publicationDate feeds summaryLine, and coverPath filters imgUrl down to the forms the picture
 * view can fetch.
 */
#include "model/entity/home/information_info.h"

#include "model/json/record_json.h"
#include "util/date_util.h"

namespace {

using RecordJson::Member;
using Info = InformationInfo;
// The record name used in every decode error from this file.
constexpr const char *record = "InformationInfo";

// Passes the key along so that a failing count names it in the error.
int strictInt(const Member &m, const char *key) { return RecordJson::strictInt(m.value(), QLatin1String(key), record); }

const RecordJson::Members<Info> &members() {
    static const RecordJson::Members<Info> table(
        record, {
                    {"id", [](Info &i, const Member &m) { i.id = m.optText().value_or(QString()); }},
                    {"type", [](Info &i, const Member &m) { i.type = m.optText().value_or(QString()); }},
                    {"title", [](Info &i, const Member &m) { i.title = m.optText().value_or(QString()); }},
                    {"content", [](Info &i, const Member &m) { i.content = m.optText().value_or(QString()); }},
                    {"readeNum", [](Info &i, const Member &m) { i.readeNum = strictInt(m, "readeNum"); }},
                    {"likes", [](Info &i, const Member &m) { i.likes = strictInt(m, "likes"); }},
                    {"imgUrl", [](Info &i, const Member &m) { i.imgUrl = m.optText().value_or(QString()); }},
                    {"isLike", [](Info &i, const Member &m) { i.isLike = m.boolean(); }},
                    {"isRead", [](Info &i, const Member &m) { i.isRead = m.boolean(); }},
                    {"createTime", [](Info &i, const Member &m) { i.createTime = m.optText().value_or(QString()); }},
                });
    return table;
}

bool isWebAddress(const QString &path) {
    return path.startsWith(QLatin1String("https://")) || path.startsWith(QLatin1String("http://"));
}

}  // namespace

InformationInfo InformationInfo::fromJson(const QJsonObject &json) {
    // Only checks that "id" is present, throwing before any field is set, and the result is
    // discarded because the table reads "id" again.
    JsonReader(json, record).requiredText(QStringLiteral("id"));
    InformationInfo info;
    members().read(json, info);
    return info;
}

// Reformats createTime to its day part through DateUtil.
QString InformationInfo::publicationDate() const {
    return DateUtil::formatDateStr(createTime, QStringLiteral("yyyy-MM-dd"));
}

QString InformationInfo::summaryLine(const QString &gap) const {
    // For example, a gap of "  " with 12 readings and 3 likes gives "2024-03-01  12阅读  3赞".
    return publicationDate() + gap + QString::number(readeNum) + QStringLiteral("阅读") + gap + QString::number(likes) +
           QStringLiteral("赞");
}

std::optional<QString> InformationInfo::coverPath() const {
    // A bare id has no '/' and does not start with "assets". For example, "abc123" passes, while
    // "assets/x.png" and "/tmp/a.png" do not.
    const bool fileId =
        !imgUrl.isEmpty() && !imgUrl.contains(QLatin1Char('/')) && !imgUrl.startsWith(QLatin1String("assets"));
    // A web address is returned even though it contains '/'. The empty text fails both tests.
    if (fileId || isWebAddress(imgUrl)) {
        return imgUrl;
    }
    return std::nullopt;
}
