#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The pictures of the demo articles, drawn by us as PNG: covers, kept in the file store under fixed
// ids, and the pictures inside article bodies, served by name. Needs a QGuiApplication (fonts and
// painting).
class DemoArticlePictures {
public:
    struct Picture {
        QString name;  // a file id for a cover, the served name for a picture in a body
        QString fileName;
        QByteArray png;
    };

    static inline const QString policyCoverId = QStringLiteral("demo-article-cover-policy");
    static inline const QString trainingCoverId = QStringLiteral("demo-article-cover-training");
    static inline const QString announcementCoverId = QStringLiteral("demo-article-cover-announcement");
    static inline const QString financeCoverId = QStringLiteral("demo-article-cover-finance");

    static inline const QString flowChartName = QStringLiteral("mediation-flow");
    static inline const QString monthlyChartName = QStringLiteral("monthly-results");

    static QList<Picture> covers();
    static QList<Picture> bodyPictures();
};
