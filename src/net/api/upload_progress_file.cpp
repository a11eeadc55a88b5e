#include "net/api/upload_progress_file.h"

namespace {

constexpr qint64 stepsPerWhole = 200;  // a report every half per cent

}  // namespace

void UploadTally::add(qint64 bytes) {
    read += bytes;
    const qint64 step = qMax<qint64>(1, total / stepsPerWhole);
    // The last bytes are reported by the request itself once they are out.
    if (report && read < total && read - reported >= step) {
        reported = read;
        report(read, total);
    }
}

UploadProgressFile::UploadProgressFile(const QString &path, std::shared_ptr<UploadTally> tally, QObject *parent)
    : QFile(path, parent), tally_(std::move(tally)) {}

qint64 UploadProgressFile::readData(char *data, qint64 maxSize) {
    const qint64 count = QFile::readData(data, maxSize);
    if (count > 0 && tally_) {
        tally_->add(count);
    }
    return count;
}
