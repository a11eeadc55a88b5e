#pragma once

#include <QVariant>
#include <QWidget>

// A page with one centred text: the "No route defined for " page and the wrong-argument page.
class PlainTextPage : public QWidget {
    Q_OBJECT
public:
    explicit PlainTextPage(const QString &text, QWidget *parent = nullptr);
    QString text() const { return text_; }

    static PlainTextPage *noRoute(const QString &name);
    static PlainTextPage *wrongArgument(const QString &name, const QVariant &argument);

private:
    QString text_;
};
