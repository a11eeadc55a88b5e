#pragma once

#include <QWidget>

// A horizontal line; the forms use 0.8 points of 0xFFEDEDED.
class HDivider : public QWidget {
    Q_OBJECT
public:
    explicit HDivider(QWidget *parent = nullptr, const QColor &color = QColor(0xED, 0xED, 0xED),
                      qreal thickness = 0.8, QMargins margin = QMargins());

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color_;
    qreal thickness_;
    QMargins margin_;
};

// A vertical line.
class VDivider : public QWidget {
    Q_OBJECT
public:
    explicit VDivider(QWidget *parent = nullptr, const QColor &color = QColor(0xED, 0xED, 0xED), qreal width = 1,
                      int height = 16, QMargins margin = QMargins());

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color_;
    qreal width_;
    QMargins margin_;
};
