#pragma once

#include <QHash>
#include <QWidget>

class ClickableWidget;
class FileBulkUploadController;
class FileUploadProgressItemController;
class UploadItemView;
class WrapLayout;

// Up to nine local files uploaded under a heading: a wrapping row of upload items followed, while
// there is room, by an add tile that asks for one more file. Clearing an item deletes its stored file
// first; clicking an item, once every upload has finished, opens the picture viewer on all of them.
class MultiFileUploadView : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 8;

    MultiFileUploadView(const QString &heading, FileBulkUploadController *controller, QWidget *parent = nullptr);

    FileBulkUploadController *controller() const { return controller_; }
    ClickableWidget *addTile() const { return addTile_; }
    // The item views in the controller's order.
    QList<UploadItemView *> itemViews() const;

private:
    void pickFile();
    void syncItems();
    void openViewer(FileUploadProgressItemController *item);

    FileBulkUploadController *controller_;
    WrapLayout *tiles_;
    ClickableWidget *addTile_;
    QHash<FileUploadProgressItemController *, UploadItemView *> views_;
};
