/*
 * Builds the shared dialogs on OverlayDialog subclasses: a right-hand RightWindow, a centred
 * CardDialog, an ActionListDialog, and on the card the text-input and date-picker variants. Each
 * builder creates the dialog, attaches the caller's answer through onFinished, presents it and
 * returns it. The typed variants turn the QVariant result into an optional, where an invalid
 * QVariant (closed without a value) becomes no value.
 */
#include "ui/dialog/dialog_helper.h"

#include "manager/feedback.h"
#include "ui/dialog/action_list_dialog.h"
#include "ui/dialog/card_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace DialogHelper {

// Returns the window already presented. The answer gets the window's QVariant result, which is
// invalid when it was closed without one.
OverlayDialog *showRightWindow(QWidget *content, QWidget *context, const QString &title, double widthFlex,
                               Answer answer) {
    auto *window = new RightWindow(content, context, title, widthFlex);
    window->onFinished(std::move(answer));
    window->present();
    return window;
}

// onConfirm decides whether the card closes: it must call finish on the card for the dialog to end
// with a value.
CardDialog *showCenterDialog(QWidget *content, QWidget *context, std::function<void(CardDialog *)> onConfirm,
                             int width, int height, Answer answer) {
    auto *dialog = new CardDialog(content, context, std::move(onConfirm), QSize(width, height));
    dialog->onFinished(std::move(answer));
    dialog->present();
    return dialog;
}

namespace {

QLabel *dialogTitle(const QString &text, QWidget *parent) {
    auto *title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("dialogTitle"));
    Theme::styleText(title, 15, Qt::black);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

// Passes every change of a multi-line field through the formatters.
void applyFormatters(QPlainTextEdit *edit, std::vector<std::shared_ptr<TextInputFormatter>> formatters) {
    if (formatters.empty()) {
        return;
    }
    // Shared by the copies of the handler, it holds the text that last passed the formatters; each
    // formatter gets it as the old value beside the new one.
    auto accepted = std::make_shared<QString>(edit->toPlainText());
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, formatters, accepted] {
        const QString typed = edit->toPlainText();
        QString text = typed;
        // Formatters run in order, each on the previous one's output.
        for (const auto &formatter : formatters) {
            text = formatter->format(*accepted, text);
        }
        *accepted = text;
        // The field is rewritten only when a formatter changed something. The blocker stops
        // setPlainText from re-entering this handler, and the cursor is moved to the end because
        // the rewrite resets it.
        if (text != typed) {
            const QSignalBlocker blocker(edit);
            edit->setPlainText(text);
            edit->moveCursor(QTextCursor::End);
        }
    });
}

}  // namespace

CardDialog *showTextInputDialog(QWidget *context, const QString &hint, const QString &title, const QString &content,
                                std::vector<std::shared_ptr<TextInputFormatter>> inputFormatters,
                                std::function<void(std::optional<QString>)> answer) {
    // The body becomes the card's content: the title, a 10-pixel gap and the edit field stack
    // inside 20-pixel side margins.
    auto *body = new QWidget();
    auto *edit = new QPlainTextEdit(body);
    edit->setObjectName(QStringLiteral("textInput"));
    edit->setPlaceholderText(hint);
    edit->setPlainText(content);
    edit->setFont(Theme::font(13));
    edit->setFrameShape(QFrame::NoFrame);
    // Ten text lines plus 8 pixels: at a 16-pixel line spacing the field is 168 high.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 10 + 8);
    applyFormatters(edit, std::move(inputFormatters));
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->addWidget(dialogTitle(title, body));
    layout->addSpacing(10);
    layout->addWidget(edit, 1);

    // An empty text shows the info toast and leaves the dialog open; any other text closes it with
    // that text.
    auto *dialog = showCenterDialog(
        body, context,
        [edit](CardDialog *card) {
            const QString text = edit->toPlainText();
            if (text.isEmpty()) {
                Feedback::showInfo(QStringLiteral("请输入内容"));
                return;
            }
            card->finish(text);
        },
        400, 300);
    // A second finished handler beside the empty default one; it turns a valid result into the
    // string and an invalid one into no value.
    dialog->onFinished([answer = std::move(answer)](const QVariant &result) {
        if (answer) {
            answer(result.isValid() ? std::optional<QString>(result.toString()) : std::nullopt);
        }
    });
    edit->setFocus();
    return dialog;
}

// Both ends fall on 1 January: for today in year Y and an interval of 10, the range runs from 1
// January of Y−10 to 1 January of Y+10.
std::pair<QDate, QDate> datePickerRange(const QDate &today, int yearInterval) {
    return {QDate(today.year() - yearInterval, 1, 1), QDate(today.year() + yearInterval, 1, 1)};
}

CardDialog *showDatePickerDialog(QWidget *context, int yearInterval, std::function<void(std::optional<QDate>)> answer) {
    auto *calendar = new QCalendarWidget();
    calendar->setObjectName(QStringLiteral("datePicker"));
    const auto [first, last] = datePickerRange(QDate::currentDate(), yearInterval);
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(QDate::currentDate());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(false);
    calendar->setStyleSheet(QStringLiteral("QCalendarWidget QAbstractItemView { selection-background-color: %1;"
                                           " selection-color: white; }"
                                           "QCalendarWidget QWidget#qt_calendar_navigationbar { background: white; }"
                                           "QCalendarWidget QToolButton { color: black; font-size: 14px; }")
                                .arg(Theme::css(Theme::brand())));
    const QSize arrowSize(20, 20);
    // The month arrows are the calendar's own buttons, found by Qt's internal object names. If a
    // name is not found, the default arrow stays.
    if (auto *previous = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"))) {
        previous->setIcon(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_back.svg"), arrowSize,
                                                  Theme::black(), calendar->devicePixelRatioF())));
    }
    if (auto *next = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth"))) {
        next->setIcon(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), arrowSize,
                                              Theme::black(), calendar->devicePixelRatioF())));
    }
    // Confirming always closes with the selected date, which starts at today.
    auto *dialog = showCenterDialog(
        calendar, context, [calendar](CardDialog *card) { card->finish(calendar->selectedDate()); }, 400, 380);
    dialog->onFinished([answer = std::move(answer)](const QVariant &result) {
        if (answer) {
            answer(result.isValid() ? std::optional<QDate>(result.toDate()) : std::nullopt);
        }
    });
    return dialog;
}

OverlayDialog *showActionList(QWidget *context, const QStringList &items, std::function<void(std::optional<int>)> answer) {
    auto *dialog = new ActionListDialog(context, items);
    dialog->onFinished([answer = std::move(answer)](const QVariant &result) {
        if (answer) {
            answer(result.isValid() ? std::optional<int>(result.toInt()) : std::nullopt);
        }
    });
    dialog->present();
    return dialog;
}

OverlayDialog *showPaymentModelPicker(QWidget *context, std::function<void(PaymentModeEnum)> onSelected) {
    QStringList labels;
    // Labels follow PaymentMode::all() order, so the chosen index maps back to a mode through the
    // same list.
    for (PaymentModeEnum mode : PaymentMode::all()) {
        labels.append(PaymentMode::label(mode));
    }
    return showActionList(context, labels, [onSelected = std::move(onSelected)](std::optional<int> index) {
        // Closing without a choice calls nothing.
        if (index && onSelected) {
            onSelected(PaymentMode::all().at(*index));
        }
    });
}

}  // namespace DialogHelper
