#pragma once

#include <QFile>

#include <functional>
#include <memory>

// The bytes taken from the files of one upload, reported every half per cent of their total.
// Qt reports an upload's progress at most every 100 ms, which on a fast link is several per cent
// of a large file; counting the reads gives the steady progress a progress bar needs.
struct UploadTally {
    qint64 total = 0;
    qint64 read = 0;
    qint64 reported = 0;
    std::function<void(qint64 sent, qint64 total)> report;

    void add(qint64 bytes);
};

// A file of a multipart form that tells its tally what Qt reads from it.
class UploadProgressFile : public QFile {
    Q_OBJECT
public:
    UploadProgressFile(const QString &path, std::shared_ptr<UploadTally> tally, QObject *parent = nullptr);

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    std::shared_ptr<UploadTally> tally_;
};
