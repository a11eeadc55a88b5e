#pragma once

#include "ui/style/theme.h"

#include <QLabel>

// A label that can be marked required: a red "* " before the text.
class StarText : public QLabel {
    Q_OBJECT
public:
    StarText(const QString &text, bool starred = true, QWidget *parent = nullptr, int fontSize = 13,
             const QColor &color = Theme::secondaryText());
};
