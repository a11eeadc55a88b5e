#pragma once

#include <QString>
#include <QWidget>

// The place of a page still to come: on white, its heading (none for an empty title) above
// "即将开放". It holds nothing typed.
class ComingSoonPanel : public QWidget {
    Q_OBJECT
public:
    static inline const QString text = QStringLiteral("即将开放");

    explicit ComingSoonPanel(const QString &title = QString(), QWidget *parent = nullptr);

    QString title() const { return title_; }

private:
    QString title_;
};
