#pragma once

#include "net/socket/stomp_frame.h"

#include <QList>

// Reads STOMP frames from a stream of bytes that may split frames or pack several into one
// message, with end-of-line heart-beats between frames.
class StompDecoder {
public:
    struct Result {
        QList<StompFrame> frames;
        int heartBeats = 0;     // end-of-lines seen between frames
        bool malformed = false; // the stream broke the framing; the buffer was dropped
    };

    Result feed(const QByteArray &bytes);
    void reset() { buffer_.clear(); }

    static constexpr qsizetype maxFrameBytes = 4 * 1024 * 1024;

private:
    enum class Step { frame, needMore, malformed };
    Step next(StompFrame &frame, qsizetype &consumed) const;

    QByteArray buffer_;
};
