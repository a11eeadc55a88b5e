#pragma once

#include <QWidget>

#include <functional>

// A page header 48 high: "返回" with its arrow in the brand colour, then the title in
// 17-point bold black. The back control first removes the keyboard focus, then runs `onBack`.
class MyAppBar : public QWidget {
    Q_OBJECT
public:
    MyAppBar(const QString &title, std::function<void()> onBack, QWidget *parent = nullptr,
             const QColor &background = Qt::white);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor background_;
};
