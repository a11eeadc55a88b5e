#pragma once

#include <QVariant>
#include <QWidget>

// A page with one centred text: the "No route defined for " page and the wrong-argument page.
class MessagePage : public QWidget {
    Q_OBJECT
public:
    explicit MessagePage(const QString &text, QWidget *parent = nullptr);
    QString text() const { return text_; }

    static MessagePage *noRoute(const QString &name);
    static MessagePage *wrongArgument(const QString &name, const QVariant &argument);

private:
    QString text_;
};
