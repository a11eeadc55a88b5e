#pragma once

#include "model/entity/file/file_upload_info.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

#include <qcoro/qcorotask.h>

class ClickableWidget;
class QLabel;
class UploadItemView;

// Up to nine local files uploaded under a heading: a wrapping row of upload items followed, while
// there is room, by an add tile that asks for one more file. Clearing an item deletes its stored file
// first; clicking an item, once every upload has finished, opens the picture viewer on all of them.
class MultiFileUploadView : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxItems = 9;
    static constexpr int spacing = 8;
    // Answers the chosen file's path, or an empty text when nothing was chosen.
    using FilePicker = std::function<QString(QWidget *parent)>;

    explicit MultiFileUploadView(const QString &heading, QWidget *parent = nullptr);

    // Replaces the platform's file dialog (tests).
    void setFilePicker(FilePicker picker);
    // Appends an item for the file and starts its upload; nothing when the row is full.
    void addFile(const QString &path);

    const QList<UploadItemView *> &items() const { return items_; }
    ClickableWidget *addTile() const { return addTile_; }
    // The stored files of the finished items, in order.
    QList<FileUploadInfo> uploadInfoList() const;
    // True when there is no item or every item has finished uploading.
    bool isUploadComplete() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void itemsChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void pickFile();
    QCoro::Task<> removeItem(QPointer<UploadItemView> item);
    void openViewer(UploadItemView *item);
    void placeTiles();
    QList<QWidget *> tiles() const;
    int tilesTop() const;

    QLabel *heading_;
    ClickableWidget *addTile_;
    QList<UploadItemView *> items_;
    FilePicker picker_;
};
