#include "ui/style/theme.h"

#include "view_model/theme_model.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QPalette>

namespace Theme {

QColor brand() { return QColor::fromRgba(ThemeModel::brandColor); }

QColor brandWithAlpha(int alpha) { return QColor::fromRgba(ThemeModel::withAlpha(ThemeModel::brandColor, alpha)); }

QFont font(int pixelSize, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QString css(const QColor &color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

namespace {

QString styleSheet() {
    return QStringLiteral(R"(
QWidget { color: #333333; }
QLineEdit, QPlainTextEdit, QTextEdit {
    background: transparent; border: none; selection-background-color: %1; font-size: 13px;
}
QScrollBar:vertical { width: 8px; background: transparent; }
QScrollBar::handle:vertical { background: rgba(0,0,0,60); border-radius: 4px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QToolTip { color: white; background: rgba(0,0,0,222); border: none; padding: 4px 8px; }
)")
        .arg(css(brandWithAlpha(60)));
}

}  // namespace

void apply(QApplication &application) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto *translator = new QTranslator(&application);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }

    QFont font(QStringLiteral("Noto Sans CJK SC"));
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
