#pragma once

#include <QWidget>

// The form and display components on one page.
class FormGalleryPage : public QWidget {
    Q_OBJECT
public:
    explicit FormGalleryPage(QWidget *parent = nullptr);
};
