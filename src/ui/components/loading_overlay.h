#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;
class QVariantAnimation;

// The loading overlay over a window: a ring indicator (45) or a status mark with its text,
// white on 54 % black in a box of radius 10. While it shows, the page takes no input; a
// click dismisses it. Status displays (information, success, error) close after 2 s.
class LoadingOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Display { loading, info, success, error };

    explicit LoadingOverlay(QWidget *window);

    void showLoading(const QString &text = QString());
    void showStatus(Display display, const QString &text);
    void dismiss();
    // Ends the spinner; a message shown in its place meanwhile stays for its time.
    void dismissLoading();

    QString text() const;

    static constexpr int statusMs = 2000;
    static constexpr int indicatorSize = 45;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void present(Display display, const QString &text);
    QRect boxRect() const;

    Display display_ = Display::loading;
    QLabel *label_;
    QTimer *statusTimer_;
    QVariantAnimation *spin_;
    qreal angle_ = 0;
};
