#pragma once

#include "model/entity/file/file_upload_info.h"

#include <QWidget>

#include <functional>

class AddFileTile;
class FileSingleUploadController;
class QVBoxLayout;

// One file under a title: the add tile while there is none; else the file being uploaded (or the one
// already on the record) in a 44 × 44 box whose clear mark forgets it, deleting nothing on the server.
class SingleFileUploadView : public QWidget {
    Q_OBJECT
public:
    SingleFileUploadView(const QString &title, bool required, FileSingleUploadController *controller,
                         QWidget *parent = nullptr);

    // Called with the stored file once an upload has succeeded.
    void setOnUploaded(std::function<void(const FileUploadInfo &)> onUploaded);

    FileSingleUploadController *controller() const { return controller_; }
    AddFileTile *addTile() const { return addTile_; }
    // The box showing the file, or none while the add tile shows.
    QWidget *fileBox() const { return fileBox_; }

private:
    void pickFile();
    void openViewer();
    void rebuild();
    QWidget *createFileBox();

    FileSingleUploadController *controller_;
    std::function<void(const FileUploadInfo &)> onUploaded_;
    QVBoxLayout *layout_;
    AddFileTile *addTile_;
    QWidget *fileBox_ = nullptr;
};
