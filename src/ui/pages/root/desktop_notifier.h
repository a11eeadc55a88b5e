#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QSystemTrayIcon;
class QWidget;

// Tells about a notice that arrives while the window is not active: a desktop notification
// from our tray icon with the notice's kind and title; clicking it brings the window back.
// Where the desktop has no tray, nothing is shown.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    using Presenter = std::function<void(const QString &title, const QString &text)>;

    // `anchor` is any widget of the window concerned; `onOpened` runs when the user clicks a
    // notification (the frame shows its messages).
    DesktopNotifier(QWidget *anchor, std::function<void()> onOpened, QObject *parent = nullptr);
    ~DesktopNotifier() override;

    void notify(const QString &kindLabel, const QString &title);
    bool hasTray() const { return tray_ != nullptr; }
    // Tests see what would be shown instead of the system tray.
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

private:
    void raiseWindow();

    QWidget *window() const;

    QPointer<QWidget> anchor_;
    std::function<void()> onOpened_;
    QSystemTrayIcon *tray_ = nullptr;
    Presenter presenter_;
};
