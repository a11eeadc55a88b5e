/*
 * Serves agreement pages built from two Qt resources: a JSON object mapping each path to a page,
 * and one HTML template with {{kind}} and {{sections}} markers. Each resource is read once into a
 * function-local static on first use.
 */
#include "static_pages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace StaticPages {

namespace {

QByteArray resource(const QString &name) {
    QFile file(name);
    // An unreadable resource gives an empty array. The page map then stays empty, and every path
    // answers 404.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One agreement page: the shared template filled with the page's kind and sections.
QByteArray render(const QJsonObject &page) {
    QString sections;
    // Each section is a two-element array of heading and text, both HTML-escaped before insertion.
    for (const QJsonValue &section : page.value(QStringLiteral("sections")).toArray()) {
        sections += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n")
                        .arg(section[0].toString().toHtmlEscaped(), section[1].toString().toHtmlEscaped());
    }
    static const QString pageTemplate = QString::fromUtf8(resource(QStringLiteral(":/pages/agreement_page.html")));
    QString html = pageTemplate;
    html.replace(QStringLiteral("{{kind}}"), page.value(QStringLiteral("kind")).toString().toHtmlEscaped());
    // The marker is replaced together with its newline, because every rendered section already
    // ends with one.
    html.replace(QStringLiteral("{{sections}}\n"), sections);
    return html.toUtf8();
}

}  // namespace

DevResponse answer(const QString &path) {
    static const QJsonObject pages =
        QJsonDocument::fromJson(resource(QStringLiteral(":/pages/agreements.json"))).object();
    if (!pages.contains(path)) {
        return DevResponse::notFound();
    }
    return DevResponse::raw(200, "text/html; charset=utf-8", render(pages.value(path).toObject()));
}

}  // namespace StaticPages
