#pragma once

#include <QWidget>

// Every shared component on one page, for looking at them together.
class GalleryPage : public QWidget {
    Q_OBJECT
public:
    explicit GalleryPage(QWidget *parent = nullptr);
};
