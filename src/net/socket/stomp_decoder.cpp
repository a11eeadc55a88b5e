/*
 * Splits a byte stream into STOMP frames and keeps any unfinished tail in buffer_ between calls to
 * feed. Each round strips leading CR and LF bytes, counting each LF as a heart-beat, then asks
 * next for one frame. A complete frame is removed from the buffer and collected, needMore waits
 * for more bytes, and malformed input clears the whole buffer and flags the result.
 */
#include "net/socket/stomp_decoder.h"

StompDecoder::Result StompDecoder::feed(const QByteArray &bytes) {
    Result result;
    buffer_ += bytes;
    while (true) {
        // End-of-lines between frames are heart-beats.
        qsizetype start = 0;
        // "\r\n\n" counts as two heart-beats; a CR alone counts nothing.
        while (start < buffer_.size() && (buffer_[start] == '\n' || buffer_[start] == '\r')) {
            if (buffer_[start] == '\n') {
                ++result.heartBeats;
            }
            ++start;
        }
        buffer_.remove(0, start);
        if (buffer_.isEmpty()) {
            break;
        }
        StompFrame frame;
        qsizetype consumed = 0;
        const Step step = next(frame, consumed);
        if (step == Step::needMore) {
            // An unfinished frame longer than maxFrameBytes is thrown away as malformed, so the
            // buffer cannot grow without bound.
            if (buffer_.size() > maxFrameBytes) {
                result.malformed = true;
                buffer_.clear();
            }
            break;
        }
        if (step == Step::malformed) {
            result.malformed = true;
            buffer_.clear();
            break;
        }
        buffer_.remove(0, consumed);
        result.frames.append(frame);
    }
    return result;
}

StompDecoder::Step StompDecoder::next(StompFrame &frame, qsizetype &consumed) const {
    const qsizetype headEnd = buffer_.indexOf("\n\n");
    const qsizetype crlfHeadEnd = buffer_.indexOf("\r\n\r\n");
    qsizetype bodyStart = -1;
    qsizetype headLength = -1;
    // Whichever blank-line form comes first ends the head. In "ACK\n\nx\0", headEnd is 3, the body
    // starts at 5, the NUL sits at 6, so the body is "x" and 7 bytes are consumed.
    if (headEnd >= 0 && (crlfHeadEnd < 0 || headEnd < crlfHeadEnd)) {
        headLength = headEnd;
        bodyStart = headEnd + 2;
    } else if (crlfHeadEnd >= 0) {
        headLength = crlfHeadEnd;
        bodyStart = crlfHeadEnd + 4;
    }
    if (bodyStart < 0) {
        // A NUL before the head ends means a frame without the blank line.
        return buffer_.contains('\0') ? Step::malformed : Step::needMore;
    }
    // The head is split on LF and a trailing CR is dropped from each line, so mixed line endings
    // are accepted.
    QList<QByteArray> lines = buffer_.left(headLength).split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    frame.command = lines.takeFirst();
    if (frame.command.isEmpty() || frame.command.contains('\0')) {
        return Step::malformed;
    }
    // Following STOMP 1.2, headers of CONNECT and CONNECTED frames are taken literally, not
    // unescaped.
    const bool escaping = frame.command != "CONNECT" && frame.command != "CONNECTED";
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        // No colon, or an empty name, makes the frame malformed. Only the first colon splits, so a
        // value may contain further colons.
        if (colon <= 0) {
            return Step::malformed;
        }
        const QByteArray rawName = line.left(colon);
        const QByteArray rawValue = line.mid(colon + 1);
        const auto name = escaping ? StompFrame::unescape(rawName) : std::optional<QByteArray>(rawName);
        const auto value = escaping ? StompFrame::unescape(rawValue) : std::optional<QByteArray>(rawValue);
        if (!name || !value) {
            return Step::malformed;
        }
        // Repeated header names are all kept, in arrival order.
        frame.headers.append({*name, *value});
    }
    qsizetype bodyEnd = -1;
    if (const auto length = frame.header("content-length")) {
        bool ok = false;
        const qsizetype size = length->toLongLong(&ok);
        if (!ok || size < 0 || size > maxFrameBytes) {
            return Step::malformed;
        }
        // With content-length 2 and the body starting at 5, at least 8 bytes are needed, and byte
        // 7 must be the NUL. The body itself may contain NUL bytes.
        if (buffer_.size() < bodyStart + size + 1) {
            return Step::needMore;
        }
        if (buffer_[bodyStart + size] != '\0') {
            return Step::malformed;
        }
        bodyEnd = bodyStart + size;
    } else {
        // Without a length, the body ends at the first NUL after the head.
        bodyEnd = buffer_.indexOf('\0', bodyStart);
        if (bodyEnd < 0) {
            return Step::needMore;
        }
    }
    frame.body = buffer_.mid(bodyStart, bodyEnd - bodyStart);
    // consumed includes the terminating NUL, so feed removes the whole frame.
    consumed = bodyEnd + 1;
    return Step::frame;
}
