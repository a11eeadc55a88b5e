#pragma once

#include <QWidget>

// One step of a horizontal step bar: [connector, numbered circle, connector] over the title.
// The left connector is left out for the first step, the right one for the last; brand
// colour when active, else 0xFFD6D7DC.
class MyStep : public QWidget {
    Q_OBJECT
public:
    enum class StepType { horizontal };

    MyStep(int number, const QString &title, bool isFirst, bool isLast, bool active, QWidget *parent = nullptr);

    bool hasLeftConnector() const { return !isFirst_; }
    bool hasRightConnector() const { return !isLast_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int number_;
    QString title_;
    bool isFirst_;
    bool isLast_;
    bool active_;
};
