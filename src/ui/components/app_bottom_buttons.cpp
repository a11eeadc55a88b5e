/*
 * Builds the bottom action bar in two forms that share how buttons are made, the confirm style and
 * the painting. Each button forwards clicks to a callback copied in at construction, which may be
 * empty. AppBottomButtons adds a cancel button before the confirm one only when the cancel text is
 * non-empty; otherwise cancelButton stays null.
 */
#include "ui/components/app_bottom_buttons.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace {

QPushButton *barButton(const QString &text, const QString &style, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setFixedHeight(40);
    button->setFont(Theme::font(13));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    // An expanding width lets two buttons share the bar's width equally around the 16 spacing.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

void paintBar(QWidget *bar, bool noTopBorder) {
    // With noTopBorder nothing is painted at all, so the white fill is skipped as well as the
    // line.
    if (noTopBorder) {
        return;
    }
    QPainter painter(bar);
    painter.fillRect(bar->rect(), Qt::white);
    painter.setPen(QPen(Theme::divider(), 0.5));
    // A 0.5-wide line centred at y 0.25 covers exactly the top half pixel of the bar.
    painter.drawLine(QPointF(0, 0.25), QPointF(bar->width(), 0.25));
}

}  // namespace

QString AppBottomButtons::confirmStyle() { return Theme::filledButtonStyle(20); }

AppBottomButtons::AppBottomButtons(const Settings &settings, QWidget *parent)
    : QWidget(parent), noTopBorder_(settings.noTopBorder) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(settings.margin);
    layout->setSpacing(16);
    if (!settings.cancelText.isEmpty()) {
        cancel_ =
            barButton(settings.cancelText, Theme::outlinedButtonStyle(Theme::shade(153), Theme::shade(26), 20), this);
        cancel_->setObjectName(QStringLiteral("cancelButton"));
        // The callback is copied into the lambda, so the button keeps it after the settings are
        // gone. An empty callback makes the click do nothing.
        connect(cancel_, &QPushButton::clicked, this, [onCancel = settings.onCancel] {
            if (onCancel) {
                onCancel();
            }
        });
        layout->addWidget(cancel_);
    }
    confirm_ = barButton(settings.confirmText, confirmStyle(), this);
    confirm_->setObjectName(QStringLiteral("confirmButton"));
    connect(confirm_, &QPushButton::clicked, this, [onConfirm = settings.onConfirm] {
        if (onConfirm) {
            onConfirm();
        }
    });
    layout->addWidget(confirm_);
}

void AppBottomButtons::paintEvent(QPaintEvent *) { paintBar(this, noTopBorder_); }

AppBottomButton::AppBottomButton(const QString &text, std::function<void()> onPressed, QWidget *parent,
                                 bool noTopBorder, QMargins margin)
    : QWidget(parent), noTopBorder_(noTopBorder) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(margin);
    button_ = barButton(text, AppBottomButtons::confirmStyle(), this);
    button_->setObjectName(QStringLiteral("confirmButton"));
    connect(button_, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed) {
            onPressed();
        }
    });
    layout->addWidget(button_);
}

void AppBottomButton::paintEvent(QPaintEvent *) { paintBar(this, noTopBorder_); }
