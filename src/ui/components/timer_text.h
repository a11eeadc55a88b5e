#pragma once

#include <QDateTime>
#include <QLabel>
#include <QTimer>

#include <optional>

// The prefix and the time elapsed since a moment: D天H小时M分钟, recomputed every 10 seconds; 0 while
// the moment still lies ahead (a local clock behind the server's).
class TimerText : public QLabel {
    Q_OBJECT
public:
    TimerText(const QString &prefix, const std::optional<QString> &dateTime, QWidget *parent = nullptr);

    static QString elapsedText(const QString &prefix, qint64 minutes);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();

    QString prefix_;
    std::optional<QDateTime> since_;
    QTimer timer_;
};
