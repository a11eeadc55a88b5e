/*
 * Decodes a mediation record through a table of text setters for "id" and "content". The table is
 * built once on first use and shared by every call to fromJson.
 */
#include "model/entity/case/mediate_record.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;

const RecordJson::Members<MediateRecord> &members() {
    static const RecordJson::Members<MediateRecord> table(
        "MediateRecord", {
                             {"id", [](MediateRecord &r, const Member &m) { r.id = m.optText(); }},
                             {"content", [](MediateRecord &r, const Member &m) { r.content = m.optText(); }},
                         });
    return table;
}

}  // namespace

MediateRecord MediateRecord::fromJson(const QJsonObject &json) {
    MediateRecord record;
    members().read(json, record);
    return record;
}
