#pragma once

#include "ui/style/theme.h"

#include <QWidget>

// A vertical line; without a height (0) it takes the height its layout gives it.
class VDivider : public QWidget {
    Q_OBJECT
public:
    explicit VDivider(QWidget *parent = nullptr, const QColor &color = Theme::divider(), qreal width = 1,
                      int height = 16, QMargins margin = QMargins());

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color_;
    qreal width_;
    QMargins margin_;
};
