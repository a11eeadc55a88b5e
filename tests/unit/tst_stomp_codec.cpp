/*
 * Exercises the STOMP frame encoder and the incremental StompDecoder. Frames are built, encoded
 * with StompFrame::encode and fed back into a decoder. Each feed returns the frames completed so
 * far, a count of heart-beat line ends and a malformed flag. The decoder keeps partial input
 * between feeds until reset is called. The cases cover header escaping, bodies that hold NUL
 * bytes, frames split at every byte, random damage, and rejected input followed by recovery.
 */
#include "net/socket/stomp_decoder.h"

#include <QRandomGenerator>
#include <QTest>

// Lets StompFrame be used as the type of a QTest data column.
Q_DECLARE_METATYPE(StompFrame)

namespace {

// A frame text followed by its terminating NUL.
QByteArray withNul(const char *text) { return QByteArray(text) + QByteArray(1, '\0'); }

}  // namespace

class TestStompCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data() {
        QTest::addColumn<StompFrame>("frame");
        // Colons, newlines and backslashes in header values must be escaped on encode and restored
        // on decode.
        QTest::newRow("escaped headers") << StompFrame{"SEND", {{"destination", "/a:b"}, {"note", "line1\nline2\\x"}}, "hi"};
        // The explicit length of 5 keeps the embedded NULs, which would otherwise end the char
        // literal at the first one.
        QTest::newRow("body with NUL bytes") << StompFrame{"MESSAGE", {{"subscription", "sub-0"}}, QByteArray("a\0b\0c", 5)};
        QTest::newRow("no body") << StompFrame{"SUBSCRIBE", {{"id", "sub-0"}, {"destination", "/user/exchange/stompUser/stompUserNotice"}}, {}};
        // CONNECT header values are written without escaping, as escapesOnTheWire checks, so the
        // colons must still come back intact.
        QTest::newRow("connect keeps colons") << StompFrame{"CONNECT", {{"userId", "lawyerApp_u1_linux-x"}, {"heart-beat", "5000,5000"}}, {}};
        QTest::newRow("Chinese body") << StompFrame{"MESSAGE", {{"destination", "/d"}}, "{\"title\":\"加入机构通知\"}"};
    }
    void roundTrip() {
        QFETCH(StompFrame, frame);
        StompDecoder decoder;
        const auto result = decoder.feed(frame.encode());
        QVERIFY(!result.malformed);
        QCOMPARE(result.frames.size(), 1);
        const StompFrame &back = result.frames.first();
        QCOMPARE(back.command, frame.command);
        QCOMPARE(back.body, frame.body);
        for (const auto &[name, value] : frame.headers) {
            // Only the headers that were sent are looked up, by name, so any extra header in the
            // decoded frame does not fail the test.
            QCOMPARE(back.header(name), std::optional<QByteArray>(value));
        }
    }

    void escapesOnTheWire() {
        const QByteArray wire = StompFrame{"SEND", {{"a", "x:y\n"}}, {}}.encode();
        // In a SEND header a colon is written as \c and a newline as \n.
        QVERIFY(wire.contains("a:x\\cy\\n\n"));
        const StompFrame connect{"CONNECT", {{"a", "x:y"}}, {}};
        QVERIFY(connect.encode().contains("a:x:y\n"));
    }

    void heartBeatsBetweenFrames() {
        StompDecoder decoder;
        // Heart beats counted: one leading \n, two \n after the first frame, and the final \r\n as
        // one, which makes 1 + 2 + 1 = 4.
        QByteArray stream = "\n";
        stream += StompFrame{"MESSAGE", {}, "1"}.encode() + "\n\n";
        stream += StompFrame{"MESSAGE", {}, "2"}.encode();
        stream += "\r\n";
        const auto result = decoder.feed(stream);
        QCOMPARE(result.frames.size(), 2);
        QCOMPARE(result.heartBeats, 4);
        QCOMPARE(result.frames[1].body, QByteArray("2"));
    }

    void framesSplitOverMessages() {
        const QByteArray wire = StompFrame{"MESSAGE", {{"destination", "/d"}}, QByteArray("x\0y", 3)}.encode();
        StompDecoder decoder;
        // Every split point from 1 to size - 1 is tried, and the frame must appear exactly once
        // across the two feeds, wherever the cut falls relative to the NULs in the body.
        for (qsizetype cut = 1; cut < wire.size(); ++cut) {
            // Clears what the previous iteration left buffered, so each cut starts from an empty
            // decoder.
            decoder.reset();
            const auto first = decoder.feed(wire.left(cut));
            const auto second = decoder.feed(wire.mid(cut));
            QCOMPARE(first.frames.size() + second.frames.size(), 1);
            QVERIFY(!first.malformed && !second.malformed);
        }
    }

    void serverFramesWithoutContentLength() {
        StompDecoder decoder;
        // The lines end in CRLF and there is no content-length, so the body runs up to the first
        // NUL.
        const auto result = decoder.feed(withNul("CONNECTED\r\nversion:1.2\r\nheart-beat:0,0\r\n\r\n"));
        QCOMPARE(result.frames.size(), 1);
        QCOMPARE(result.frames.first().header("version"), std::optional<QByteArray>("1.2"));
    }

    // Arbitrary bytes, and frames cut and mutated at random, never crash the decoder.
    void randomInputNeverCrashes() {
        // A fixed seed makes the random edits the same on every run.
        QRandomGenerator random(20261214);
        const QByteArray valid = StompFrame{"MESSAGE", {{"destination", "/d"}, {"content-length", "3"}}, QByteArray("a\0b", 3)}.encode();
        // One decoder is kept across all rounds, so bytes left over from one round run straight
        // into the next.
        StompDecoder decoder;
        int frames = 0;
        for (int round = 0; round < 3000; ++round) {
            QByteArray input = valid;
            // Up to three bytes are overwritten, and then the input is cut to a random length from
            // zero up to its full size.
            const int edits = random.bounded(4);
            for (int edit = 0; edit < edits; ++edit) {
                input[random.bounded(int(input.size()))] = char(random.bounded(256));
            }
            input = input.left(random.bounded(int(input.size()) + 1));
            const auto result = decoder.feed(input);
            frames += int(result.frames.size());
            for (const StompFrame &frame : result.frames) {
                QVERIFY(!frame.command.isEmpty());
            }
        }
        // Some rounds leave the frame whole, so at least one frame must come through overall.
        QVERIFY(frames > 0);
    }

    void malformedInputIsRejected_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("header without colon") << withNul("MESSAGE\nbroken\n\nx");
        QTest::newRow("undefined escape") << withNul("MESSAGE\na:\\t\n\nx");
        QTest::newRow("NUL before the blank line") << withNul("MESSAGE\na:b");
        // The content-length of 1 leaves the body as x, so the byte after it is y and not the
        // expected NUL.
        QTest::newRow("wrong content-length") << withNul("MESSAGE\ncontent-length:1\n\nxyz");
        QTest::newRow("negative content-length") << withNul("MESSAGE\ncontent-length:-4\n\nx");
    }
    void malformedInputIsRejected() {
        QFETCH(QByteArray, input);
        StompDecoder decoder;
        const auto result = decoder.feed(input);
        QVERIFY(result.malformed);
        QVERIFY(result.frames.isEmpty());
        // The decoder recovers for the next frame.
        QCOMPARE(decoder.feed(StompFrame{"MESSAGE", {}, "ok"}.encode()).frames.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStompCodec)
#include "tst_stomp_codec.moc"
