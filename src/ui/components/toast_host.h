#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// Toasts over a window: centred, white 15-point text on 87 % black with radius 10, shown
// for 2.3 s and fading in and out in 250 ms. A new toast does not dismiss one already
// shown (they stack), and toasts never take pointer input.
class ToastHost : public QObject {
    Q_OBJECT
public:
    explicit ToastHost(QWidget *window);

    void show(const QString &text);
    QList<QLabel *> visibleToasts() const;

    static constexpr int displayMs = 2300;
    static constexpr int fadeMs = 250;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutToasts();
    void fadeOut(QLabel *toast);

    QPointer<QWidget> window_;
    QList<QPointer<QLabel>> toasts_;
};
