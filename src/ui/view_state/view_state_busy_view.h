#pragma once

#include <QWidget>

// A centred circular progress indicator (stroke 4).
class ViewStateBusyView : public QWidget {
    Q_OBJECT
public:
    explicit ViewStateBusyView(QWidget *parent = nullptr);
};
