/*
 * Implements the overlay: it covers the top-level window, paints the dim colour and keeps the card
 * placed as the window resizes. It closes once through finish, which restores focus, emits
 * finished and schedules deletion.
 */
#include "ui/dialog/overlay_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

// The overlay is parented to the context's top-level window so it can cover all of it, and the
// filter on that window keeps it sized to it. It stays hidden until open.
OverlayDialog::OverlayDialog(QWidget *context, bool dismissible)
    : QWidget(context->window()), dismissible_(dismissible), card_(new QWidget(this)) {
    setObjectName(QStringLiteral("overlayDialog"));
    card_->setObjectName(QStringLiteral("dialogCard"));
    card_->setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::StrongFocus);
    parentWidget()->installEventFilter(this);
    hide();
}

void OverlayDialog::open() {
    // Remembered so finish can give focus back; being a QPointer, a widget deleted in the meantime
    // is skipped.
    previousFocus_ = QApplication::focusWidget();
    setGeometry(parentWidget()->rect());
    card_->setGeometry(cardGeometry());
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
}

void OverlayDialog::onFinished(std::function<void(const QVariant &)> onFinished) {
    connect(this, &OverlayDialog::finished, this, [onFinished = std::move(onFinished)](const QVariant &result) {
        if (onFinished) {
            onFinished(result);
        }
    });
}

void OverlayDialog::finish(const QVariant &result) {
    if (finished_) {
        return;
    }
    finished_ = true;
    hide();
    if (previousFocus_) {
        previousFocus_->setFocus();
    }
    Q_EMIT finished(result);
    // finished is emitted before deletion is scheduled, so handlers can still read the dialog.
    deleteLater();
}

QRect OverlayDialog::cardGeometry() const {
    // The card is centred at its size hint, capped at the overlay: a 400×350 card over a 1000×800
    // window sits at (300, 225).
    const QSize size = card_->sizeHint().boundedTo(this->size());
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void OverlayDialog::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), dimColor_);
}

void OverlayDialog::mousePressEvent(QMouseEvent *event) {
    if (dismissible_ && !card_->geometry().contains(event->position().toPoint())) {
        finish();
    }
}

void OverlayDialog::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        if (dismissible_) {
            finish();
        }
        // Esc is consumed even when the dialog is not dismissible, so it never reaches the window
        // beneath.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool OverlayDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        card_->setGeometry(cardGeometry());
    }
    return QWidget::eventFilter(watched, event);
}
