#pragma once

#include <QString>
#include <QUrl>

// A value made safe to stand as one segment of a request path: "/", "?", "#" and the rest are
// percent-encoded, so an id can never change which endpoint is asked.
inline QString pathSegment(const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }
