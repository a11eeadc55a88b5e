#pragma once

#include <QWidget>

#include <functional>

class ClickableWidget;
class QLabel;
class QVBoxLayout;

// An expandable group: an arrow (down while expanded, right while collapsed), 4 points of
// space and the header row; the children below it while expanded. Every change stores the
// new flag, then tells `onExpansionChanged`.
class MyExpansionTile : public QWidget {
    Q_OBJECT
public:
    MyExpansionTile(QWidget *header, bool initiallyExpanded, std::function<void(bool)> onExpansionChanged = {},
                    QWidget *parent = nullptr);

    void addChild(QWidget *child);
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);

private:
    void showArrow();

    bool expanded_;
    std::function<void(bool)> onExpansionChanged_;
    ClickableWidget *headerRow_;
    QLabel *arrow_;
    QWidget *body_;
    QVBoxLayout *bodyLayout_;
};
