#pragma once

#include <QWidget>

// One entry of a vertical timeline: a brand dot (radius 10) and a 4-wide line down past the
// entry's bottom, so stacked entries join; the child stands to the right of the line.
class StepContainer : public QWidget {
    Q_OBJECT
public:
    explicit StepContainer(QWidget *child, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
