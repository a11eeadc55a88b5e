/*
 * Builds a labelled text field from its Settings. The constructor sets up the line edit with its
 * hint, its formatters (those from the input type first, then the caller's), keyboard hints and
 * tap handling. It then lays the edit out in one of the two forms. When onTap is set, the edit
 * becomes read-only and an event filter turns clicks and Return, Enter or Space into the action.
 */
#include "ui/components/labelled_text_field.h"

#include "ui/components/h_divider.h"
#include "ui/components/input_formatter_binding.h"
#include "ui/components/star_text.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

LabelledTextField::LabelledTextField(Form form, Settings settings, QWidget *parent)
    : QWidget(parent), form_(form), settings_(std::move(settings)), field_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("labelledTextField"));
    field_->setObjectName(QStringLiteral("field"));
    field_->setFont(Theme::font(13));
    // An empty hint falls back to the default built from the title.
    field_->setPlaceholderText(settings_.hint.isEmpty() ? defaultHint(settings_.title) : settings_.hint);
    field_->setEnabled(settings_.enabled);
    // Type-derived formatters run first and the caller's extra ones after them, so each formatter
    // works on the previous one's result.
    auto formatters = InputTypeRule::formatters(settings_.inputType, settings_.textLength);
    for (const auto &extra : settings_.inputFormatters) {
        formatters.push_back(extra);
    }
    // No binding is attached when there is nothing to apply.
    if (!formatters.empty()) {
        InputFormatterBinding::attach(field_, std::move(formatters));
    }
    // Only non-text keyboards get hints: email maps to Latin-only input, and any other type to
    // formatted numbers.
    if (InputTypeRule::keyboard(settings_.inputType) != InputTypeRule::Keyboard::text) {
        field_->setInputMethodHints(InputTypeRule::keyboard(settings_.inputType) == InputTypeRule::Keyboard::email
                                        ? Qt::ImhLatinOnly
                                        : Qt::ImhFormattedNumbersOnly);
    }
    if (settings_.onTap) {
        // Read-only stops the text from being typed over, while the filter catches the clicks and
        // keys that open the chooser.
        field_->setReadOnly(true);
        field_->setCursor(Qt::PointingHandCursor);
        field_->setAccessibleDescription(QStringLiteral("按回车或空格键选择"));
        field_->installEventFilter(this);
    }
    form_ == Form::vertical ? buildVertical() : buildHorizontal();
}

void LabelledTextField::buildVertical() {
    Theme::setHintColor(field_, Theme::hintText());
    field_->setStyleSheet(QStringLiteral("color: black;"));

    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 4, 0, 4);
    row->addWidget(field_, 1);
    if (settings_.showCalendar) {
        calendar_ = new QToolButton(this);
        calendar_->setObjectName(QStringLiteral("calendarButton"));
        calendar_->setAutoRaise(true);
        calendar_->setCursor(Qt::PointingHandCursor);
        calendar_->setIcon(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_calendar.svg"), QSize(22, 22),
                                                   Theme::hintText(), devicePixelRatioF())));
        calendar_->setIconSize(QSize(22, 22));
        // The calendar button runs the same onTap action as the field and does nothing without
        // one.
        connect(calendar_, &QToolButton::clicked, this, [this] {
            if (settings_.onTap) {
                settings_.onTap();
            }
        });
        row->addWidget(calendar_);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new StarText(settings_.title, settings_.showStar, this));
    layout->addLayout(row);
    layout->addWidget(new HDivider(this));
}

void LabelledTextField::buildHorizontal() {
    Theme::setHintColor(field_, Theme::secondaryText());
    field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field_->setStyleSheet(QStringLiteral("color: black;"));
    setFixedHeight(44);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The horizontal form always shows the star, whatever showStar says.
    layout->addWidget(new StarText(settings_.title, true, this));
    layout->addWidget(field_, 1);
}

QString LabelledTextField::text() const { return field_->text(); }

void LabelledTextField::setText(const QString &text) { field_->setText(text); }

// A chooser opens on a tap, and from the keyboard on Return, Enter or Space.
bool LabelledTextField::eventFilter(QObject *watched, QEvent *event) {
    // Events for other objects, and every event while no action is set or the field is disabled,
    // go on untouched.
    if (watched != field_ || !settings_.onTap || !field_->isEnabled()) {
        return QWidget::eventFilter(watched, event);
    }
    // Acting on release runs the action when the click completes. Returning true keeps the
    // read-only edit from handling the event further.
    if (event->type() == QEvent::MouseButtonRelease) {
        settings_.onTap();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Other keys, such as Tab, pass through so focus can still move.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            settings_.onTap();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
