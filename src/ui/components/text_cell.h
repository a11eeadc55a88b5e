#pragma once

#include "ui/style/theme.h"

#include <QWidget>

class QLabel;

// A label-value line: a grey title, then the content (at the left of the rest, or at its
// right end with `expand`). A custom content view may replace the text.
class TextCell : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        QString content;
        QWidget *contentView = nullptr;
        bool small = false;
        bool expand = false;
        int minHeight = 44;
        QMargins padding = QMargins(0, 0, 0, 0);
        QColor titleColor = Theme::secondaryText();
        QColor contentColor = Qt::black;
    };

    TextCell(const QString &title, const Settings &settings, QWidget *parent = nullptr);
    QLabel *contentLabel() const { return content_; }

private:
    QLabel *content_ = nullptr;
};
