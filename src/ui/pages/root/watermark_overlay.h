#pragma once

#include <QWidget>

// The watermark over the window while the case area shows: a 6 × 5 grid of the user's name
// and mobile tail, turned 18°, in black at alpha 0x10. It takes no pointer input.
class WatermarkOverlay : public QWidget {
    Q_OBJECT
public:
    WatermarkOverlay(const QString &text, QWidget *window);

    QString text() const { return text_; }
    // The name, a blank and the last four digits of an 11-digit mobile (else the whole value).
    static QString textFor(const QString &employeeName, const QString &mobile);

    static constexpr int rows = 6;
    static constexpr int columns = 5;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString text_;
};
