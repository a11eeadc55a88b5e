// Decoding a page of case-like records through the client's decoder against the bare parse.
#include "net/api/json_decoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class BenchJsonDecoding : public QObject {
    Q_OBJECT

private:
    QByteArray page_;

private Q_SLOTS:
    void initTestCase() {
        QJsonArray content;
        for (int i = 0; i < 40; ++i) {
            content.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("case-%1").arg(i)},
                                       {QStringLiteral("debtorName"), QStringLiteral("张三")},
                                       {QStringLiteral("amount"), 12345.67 + i},
                                       {QStringLiteral("status"), QStringLiteral("1")}});
        }
        const QJsonObject envelope{{QStringLiteral("code"), 200},
                                   {QStringLiteral("data"), QJsonObject{{QStringLiteral("content"), content}}}};
        page_ = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    }

    void bareParse() {
        QBENCHMARK {
            QJsonDocument::fromJson(page_);
        }
    }

    void clientDecoder() {
        QBENCHMARK {
            JsonDecoder::decode(page_);
        }
    }
};

QTEST_GUILESS_MAIN(BenchJsonDecoding)
#include "bench_json_decoding.moc"
