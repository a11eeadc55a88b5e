/*
 * A rich-text label showing the text in the given colour, with a red star before it when starred.
 */
#include "ui/components/star_text.h"

#include "ui/style/theme.h"

StarText::StarText(const QString &text, bool starred, QWidget *parent, int fontSize, const QColor &color)
    : QLabel(parent) {
    setObjectName(QStringLiteral("starText"));
    setFont(Theme::font(fontSize));
    setTextFormat(Qt::RichText);
    // Escaping keeps characters such as < and & in the text from being read as markup.
    const QString body = QStringLiteral("<span style=\"color:%1\">%2</span>").arg(Theme::css(color), text.toHtmlEscaped());
    setText(starred ? QStringLiteral("<span style=\"color:red\">* </span>") + body : body);
}
