/*
 * Serves a fixed byte array once, front to back, so Qt cannot rewind it to send the body again.
 */
#include "net/api/one_shot_body.h"

#include <algorithm>
#include <cstring>

OneShotBody::OneShotBody(QByteArray bytes, QObject *parent) : QIODevice(parent), bytes_(std::move(bytes)) {
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const { return bytes_.size() - position_ + QIODevice::bytesAvailable(); }

qint64 OneShotBody::readData(char *data, qint64 maxSize) {
    const qint64 count = std::min(maxSize, qint64(bytes_.size()) - position_);
    if (count <= 0) {
        // Once everything is read, -1 reports the end of data; a zero maxSize before then returns
        // 0.
        return position_ >= bytes_.size() ? -1 : 0;
    }
    std::memcpy(data, bytes_.constData() + position_, size_t(count));
    position_ += count;
    return count;
}
