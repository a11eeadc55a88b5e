#pragma once

#include <QLabel>

// A picture from our assets at a given width, clipped to a rounded box.
class CardSvg : public QLabel {
    Q_OBJECT
public:
    CardSvg(const QString &path, int width = 24, QWidget *parent = nullptr, int radius = 4);
};
