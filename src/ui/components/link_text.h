#pragma once

#include <QLabel>

#include <functional>

// "结清证明" underlined in the brand colour; a click runs the action.
class LinkText : public QLabel {
    Q_OBJECT
public:
    explicit LinkText(std::function<void()> onTap, QWidget *parent = nullptr,
                      const QString &text = QStringLiteral("结清证明"));

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> onTap_;
};
