#pragma once

#include "ui/components/clickable_widget.h"

class MyImageView;

// A stored file as a 44 × 44 tile: a document mark in the brand colour for documents, else the
// picture fetched by its id (the default portrait when it cannot be loaded).
class FileThumbnail : public ClickableWidget {
    Q_OBJECT
public:
    static constexpr int side = 44;

    FileThumbnail(const QString &fileId, const QString &extension, QWidget *parent = nullptr);

    bool showsDocumentMark() const { return picture_ == nullptr; }
    // The picture, or none for a document.
    MyImageView *picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MyImageView *picture_ = nullptr;
};
