#pragma once

#include <QWidget>

// A ring filled clockwise from the top to a share, with the share in its centre as a whole
// percentage. A share above 1 (more cases accepted than counted as received) fills the ring and
// shows its true percentage.
class AcceptanceRing : public QWidget {
    Q_OBJECT
public:
    explicit AcceptanceRing(QWidget *parent = nullptr);

    void setShare(double share);
    double share() const { return share_; }
    // "75%" for 0.75, "125%" for 1.25; rounded to a whole percentage.
    static QString percentText(double share);

    static constexpr qreal stroke = 8;
    static constexpr int diameter = 96;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double share_ = 0.0;
};
