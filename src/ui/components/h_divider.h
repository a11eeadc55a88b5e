#pragma once

#include "ui/style/theme.h"

#include <QWidget>

// A horizontal line; the forms use 0.8 points of 0xFFEDEDED.
class HDivider : public QWidget {
    Q_OBJECT
public:
    explicit HDivider(QWidget *parent = nullptr, const QColor &color = Theme::divider(), qreal thickness = 0.8,
                      QMargins margin = QMargins());

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color_;
    qreal thickness_;
    QMargins margin_;
};
