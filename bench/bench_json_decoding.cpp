// Decoding a page of records against the bare JSON parse of the same bytes: the client's
// body decoder, and the notice records built from a page of 40.
#include "model/entity/message/message_info.h"
#include "net/api/json_decoder.h"
#include "support/demo_people.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The benchmarks come in pairs that share their input: a bare parse against building notice
// records, and a bare parse against the client's decoder.
class BenchJsonDecoding : public QObject {
    Q_OBJECT

private:
    QByteArray page_;
    QByteArray notices_;

private Q_SLOTS:
    void initTestCase() {
        // 40 records with the same fields. Only id and amount change with i.
        QJsonArray content;
        for (int i = 0; i < 40; ++i) {
            content.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("case-%1").arg(i)},
                                       {QStringLiteral("debtorName"), QStringLiteral("张三")},
                                       {QStringLiteral("amount"), 12345.67 + i},
                                       {QStringLiteral("status"), QStringLiteral("1")}});
        }
        // Wrapped as code 200 with the records under data.content, like the envelope of a
        // response.
        const QJsonObject envelope{{QStringLiteral("code"), 200},
                                   {QStringLiteral("data"), QJsonObject{{QStringLiteral("content"), content}}}};
        page_ = QJsonDocument(envelope).toJson(QJsonDocument::Compact);

        QJsonArray notices;
        for (int i = 0; i < 40; ++i) {
            // Each notice's content is itself a JSON string holding the committee id. The bare
            // parse leaves that string as it is.
            notices.append(QJsonObject{
                {QStringLiteral("command"), QStringLiteral("1020101")},
                {QStringLiteral("title"), QStringLiteral("有新的成员申请加入机构")},
                {QStringLiteral("content"), QStringLiteral("{\"申请人\":\"陈晓雯\",\"extras\":{\"companyId\":\"%1\"}}")
                                                .arg(DemoPeople::committeeId)},
                {QStringLiteral("createTime"), QStringLiteral("2026-12-03 10:21:05")},
                {QStringLiteral("id"), QString::number(i)}});
        }
        // The notices have no envelope, only the content array at the top level.
        notices_ = QJsonDocument(QJsonObject{{QStringLiteral("content"), notices}}).toJson(QJsonDocument::Compact);
    }

    void bareParseOfNotices() {
        QBENCHMARK {
            QJsonDocument::fromJson(notices_);
        }
    }

    // This time includes the parse, so subtracting bareParseOfNotices leaves the cost of building
    // the records.
    void noticeRecords() {
        QBENCHMARK {
            MessageInfoResponse::fromJson(QJsonDocument::fromJson(notices_).object());
        }
    }

    void bareParse() {
        QBENCHMARK {
            QJsonDocument::fromJson(page_);
        }
    }

    void clientDecoder() {
        // Decodes the enveloped page of 40, to compare against bareParse over the same bytes.
        QBENCHMARK {
            JsonDecoder::decode(page_);
        }
    }
};

QTEST_GUILESS_MAIN(BenchJsonDecoding)
#include "bench_json_decoding.moc"
