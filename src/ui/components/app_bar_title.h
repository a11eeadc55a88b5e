#pragma once

#include <QWidget>

// A panel heading 70 high: the title in 17-point black over a brand half-disc pointing up.
class AppBarTitle : public QWidget {
    Q_OBJECT
public:
    explicit AppBarTitle(const QString &title, QWidget *parent = nullptr);
};
