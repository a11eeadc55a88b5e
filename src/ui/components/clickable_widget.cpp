/*
 * Gives custom widgets one click path: a left release inside after a left press, an activation key
 * and the accessibility press action all end in click(), which emits only when enabled. The first
 * constructed widget installs an accessibility factory that wraps each ClickableWidget in
 * AccessibleClickable. Its state reads isPressed and the virtual tickState, and its name falls
 * back to the texts of the widget's labels.
 */
#include "ui/components/clickable_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The visible texts inside a widget, for a clickable area that has no accessible name of its own.
QString labelTexts(const QWidget *widget) {
    QStringList texts;
    // Labels are searched recursively; empty ones are skipped so the joined name has no doubled
    // spaces.
    for (const QLabel *label : widget->findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            texts.append(label->text());
        }
    }
    return texts.join(QLatin1Char(' '));
}

// What assistive technology sees of a ClickableWidget: a button whose press action clicks it.
class AccessibleClickable : public QAccessibleWidget {
public:
    explicit AccessibleClickable(ClickableWidget *widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        // Only the name falls back to label texts; other kinds keep the widget's own text.
        return kind == QAccessible::Name && text.isEmpty() ? labelTexts(widget()) : text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = clickable()->isPressed();
        if (const std::optional<bool> ticked = clickable()->tickState()) {
            state.checkable = true;
            state.checked = *ticked;
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) {
            // A disabled widget offers no press action; an enabled one lists it first.
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString &action) override {
        if (action == pressAction()) {
            clickable()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // The factory builds this wrapper only after qobject_cast has confirmed a ClickableWidget,
    // which this cast depends on.
    ClickableWidget *clickable() const { return static_cast<ClickableWidget *>(widget()); }
};

QAccessibleInterface *accessibleClickable(const QString &, QObject *object) {
    auto *widget = qobject_cast<ClickableWidget *>(object);
    // Other objects get null, leaving them to Qt's other factories and defaults.
    return widget ? new AccessibleClickable(widget) : nullptr;
}

void installAccessibleFactoryOnce() {
    // A function-local static is initialised once, so the factory is installed a single time
    // however many widgets are built.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleClickable);
        return true;
    }();
    Q_UNUSED(installed);
}

bool isActivationKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

}  // namespace

ClickableWidget::ClickableWidget(QWidget *parent) : QWidget(parent) {
    installAccessibleFactoryOnce();
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableWidget::click() {
    if (isEnabled()) {
        Q_EMIT clicked();
    }
}

bool ClickableWidget::hasVisibleFocus() const {
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void ClickableWidget::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setPressed(true);
    event->accept();
}

// The click may close the page that holds this widget, so nothing here follows it.
void ClickableWidget::mouseReleaseEvent(QMouseEvent *event) {
    // A release with no left press before it, such as one from a press that began elsewhere, goes
    // to the base class.
    if (event->button() != Qt::LeftButton || !pressed_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    setPressed(false);
    event->accept();
    // Releasing outside the widget clears the pressed state without a click, so dragging off
    // cancels.
    if (rect().contains(event->position().toPoint())) {
        click();
    }
}

void ClickableWidget::keyPressEvent(QKeyEvent *event) {
    if (!isActivationKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Auto-repeat is consumed but ignored, so holding a key clicks once.
    if (!event->isAutoRepeat()) {
        click();
    }
}

void ClickableWidget::changeEvent(QEvent *event) {
    // Disabling a widget while the button is held clears the pressed look, which no release would
    // clear later.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        setPressed(false);
    }
    QWidget::changeEvent(event);
}

void ClickableWidget::setPressed(bool pressed) {
    pressed_ = pressed;
    // Repaints so subclasses can show the pressed state.
    update();
}
