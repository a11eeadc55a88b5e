/*
 * Derives the application's look from ThemeModel's brand colour. It provides colours, fonts in
 * pixel sizes, style-sheet pieces for text, backgrounds and three kinds of push button, and apply,
 * which installs the Chinese locale, the toolkit's Chinese translations, the default font, a
 * palette and an application-wide style sheet. Most helpers turn colours into rgba() values
 * through css. They build fonts through font, which starts from the application font that apply
 * sets, so fonts made before apply start from a different base.
 */
#include "ui/style/theme.h"

#include "view_model/theme_model.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTranslator>
#include <QWidget>

namespace Theme {

QColor brand() { return QColor::fromRgba(ThemeModel::brandColor); }

QColor brandWithAlpha(int alpha) { return QColor::fromRgba(ThemeModel::withAlpha(ThemeModel::brandColor, alpha)); }

// Starts from QApplication::font, so the family list set in apply carries over; setPixelSize
// replaces any point size.
QFont font(int pixelSize, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QString css(const QColor &color) {
    // Alpha is written as an integer: black() gives "rgba(51,51,51,255)".
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

// setStyleSheet replaces whatever sheet the widget had, so a later fillBackground or another
// styleText on the same widget drops these rules.
void styleText(QWidget *widget, int pixelSize, const QColor &color, bool bold) {
    widget->setFont(font(pixelSize, bold));
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(css(color)));
}

void styleTextOverPaint(QWidget *widget, int pixelSize, const QColor &color) {
    widget->setFont(font(pixelSize));
    widget->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(color)));
}

void setHintColor(QWidget *field, const QColor &color) {
    QPalette palette = field->palette();
    // Only the placeholder role changes; the rest of the widget's palette is kept.
    palette.setColor(QPalette::PlaceholderText, color);
    field->setPalette(palette);
}

void fillBackground(QWidget *widget, const QColor &color, const QString &more) {
    // WA_StyledBackground makes a plain QWidget paint the sheet's background. The rule selects by
    // object name, so the name must be set before this call, and children with other names are not
    // matched.
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setStyleSheet(QStringLiteral("#%1 { background: %2; %3 }").arg(widget->objectName(), css(color), more));
}

// Each .arg fills the lowest remaining placeholders, so the calls must follow %1 to %4 in order.
// The pressed colour is darker(115), the brand colour's value divided by 1.15.
QString filledButtonStyle(int radius, const QString &more) {
    return QStringLiteral(
               "QPushButton { color: white; background: %1; border: none; border-radius: %2px; %3 }"
               "QPushButton:pressed { background: %4; }")
        .arg(css(brand()))
        .arg(radius)
        .arg(more, css(brand().darker(115)));
}

QString outlinedButtonStyle(const QColor &text, const QColor &border, int radius, const QString &more) {
    return QStringLiteral(
               "QPushButton { color: %1; background: white; border: 1px solid %2; border-radius: %3px; %4 }"
               "QPushButton:pressed { background: %5; }")
        .arg(css(text), css(border))
        .arg(radius)
        .arg(more, css(pressedFill()));
}

QString flatButtonStyle(const QColor &text, const QString &more) {
    return QStringLiteral(
               "QPushButton { color: %1; background: transparent; border: none; %2 }"
               "QPushButton:pressed { background: %3; }")
        .arg(css(text), more, css(ripple()));
}

namespace {

// %1 to %4 are the default text colour, the selection colour (brand at alpha 60), the scroll-bar
// handle (black at alpha 60) and the tooltip background.
QString styleSheet() {
    return QStringLiteral(R"(
QWidget { color: %1; }
QLineEdit, QPlainTextEdit, QTextEdit {
    background: transparent; border: none; selection-background-color: %2; font-size: 13px;
}
QScrollBar:vertical { width: 8px; background: transparent; }
QScrollBar::handle:vertical { background: %3; border-radius: 4px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QToolTip { color: white; background: %4; border: none; padding: 4px 8px; }
)")
        .arg(css(black()), css(brandWithAlpha(60)), css(shade(60)), css(toastBackground()));
}

}  // namespace

void apply(QApplication &application) {
    // After this call, the default locale is used by every QLocale constructed without arguments.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    // The application owns the translator; if no qtbase translation for the locale is found in
    // Qt's translations path, it is not installed but stays alive until the application ends.
    auto *translator = new QTranslator(&application);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }

    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // Qt tries these families in order, so systems without the first one fall back to the next.
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Microsoft YaHei"), QStringLiteral("PingFang SC")});
    font.setPixelSize(14);  // pixel sizes: the system's text scale never enlarges them
    application.setFont(font);

    QPalette palette = application.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, black());
    palette.setColor(QPalette::WindowText, black());
    palette.setColor(QPalette::Highlight, brandWithAlpha(60));
    palette.setColor(QPalette::HighlightedText, black());
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::ButtonText, black());
    palette.setColor(QPalette::PlaceholderText, hintText());
    palette.setColor(QPalette::Link, brand());
    application.setPalette(palette);
    application.setStyleSheet(styleSheet());
}

}  // namespace Theme
