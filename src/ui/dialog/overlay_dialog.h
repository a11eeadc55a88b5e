#pragma once

#include "ui/style/theme.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

// A dialog layered over its top-level window: it dims the window, holds a card, and answers
// its opener through finished() (an invalid QVariant means "closed without a value"), then
// deletes itself. With `dismissible`, Esc and a click outside the card close it without a value.
class OverlayDialog : public QWidget {
    Q_OBJECT
public:
    explicit OverlayDialog(QWidget *context, bool dismissible = true);

    QWidget *card() const { return card_; }
    // Closes with `result` (once; later calls do nothing).
    void finish(const QVariant &result = QVariant());
    // Calls `onFinished` with the result when the dialog closes.
    void onFinished(std::function<void(const QVariant &)> onFinished);

Q_SIGNALS:
    void finished(const QVariant &result);

protected:
    // Where the card stands; centred unless a subclass says otherwise.
    virtual QRect cardGeometry() const;
    void open();
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QColor dimColor_ = Theme::dim();

private:
    bool dismissible_;
    bool finished_ = false;
    QWidget *card_;
    QPointer<QWidget> previousFocus_;
};
