#pragma once

#include <QWidget>

// The first page: the application's name on a quiet background while start-up decides
// where to go.
class SplashPage : public QWidget {
    Q_OBJECT
public:
    explicit SplashPage(QWidget *parent = nullptr);
};
