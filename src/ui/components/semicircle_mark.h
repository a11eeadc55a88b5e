#pragma once

#include <QWidget>

// A small half-disc of radius 8 in the brand colour; its round edge points to `direction`.
class SemicircleMark : public QWidget {
    Q_OBJECT
public:
    enum class Direction { top, right, bottom, left };

    explicit SemicircleMark(Direction direction, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Direction direction_;
};
