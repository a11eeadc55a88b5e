#pragma once

#include "ui/components/status_kind.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

// The status chip of every review state: a small rounded label, its text in the kind's colour on a
// faint background of the same colour (light grey for cancel).
class StatusButton : public QWidget {
    Q_OBJECT
public:
    // What its caller decides: the narrowest it may be, the tallest, and the label's size.
    struct Size {
        int minWidth = 0;
        int maxHeight = 24;
        int labelSize = 12;
    };

    StatusButton(const QString &label, StatusKind kind, Size size, QWidget *parent = nullptr);

    static QColor textColor(StatusKind kind);
    static QColor backgroundColor(StatusKind kind);
    // The chip's size for a label, and the chip drawn into a rectangle: for delegates that paint
    // their rows instead of holding widgets.
    static QSize sizeFor(const QString &label, Size size);
    static void paintChip(QPainter &painter, const QRect &rect, const QString &label, StatusKind kind, int labelSize);

    QString text() const { return text_; }
    StatusKind kind() const { return kind_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
    StatusKind kind_;
    Size size_;
};
