#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Pull-to-refresh with the mouse wheel over content that is not a list: turning the wheel up by
// `distance` units over the widget (while `atTop` holds, for example a scroll area at its top) pulls
// the content down, and pulled() fires. A turn down starts the count again.
class WheelPull : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultDistance = 240;  // two notches

    explicit WheelPull(QWidget *over, std::function<bool()> atTop = {}, int distance = defaultDistance);

Q_SIGNALS:
    void pulled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> atTop_;
    int distance_;
    int turned_ = 0;
};
