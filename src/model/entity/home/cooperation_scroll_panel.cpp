/*
 * Decodes one entry of the platform's running banner, where every field is a text defaulting to
 * "".
 */
#include "model/entity/home/cooperation_scroll_panel.h"

#include "util/json_reader.h"

CooperationScrollPanel CooperationScrollPanel::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "CooperationScrollPanel");
    CooperationScrollPanel panel;
    // The empty default means absent and null both display as blank rather than failing.
    panel.content = read.text(QStringLiteral("content"), QString());
    panel.createTime = read.text(QStringLiteral("createTime"), QString());
    panel.createUserName = read.text(QStringLiteral("createUserName"), QString());
    return panel;
}
