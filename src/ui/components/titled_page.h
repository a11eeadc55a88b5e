#pragma once

#include <QVariant>
#include <QWidget>

// A page that opens in a side window when the application opens it, and as a full page with its own
// header ("返回" and the title) when it is reached by its route. Either way the page closes through
// close(), which answers the opener with the result.
class TitledPage : public QWidget {
    Q_OBJECT
public:
    TitledPage(const QString &title, QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return content_; }

    // Closes what holds `content`: its side window, else the page it stands on.
    static void close(QWidget *content, const QVariant &result = QVariant());

private:
    QWidget *content_;
};
