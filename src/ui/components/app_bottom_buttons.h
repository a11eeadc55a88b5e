#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

// The bar at the bottom of a form: an outlined cancel button (when it has a text) and a
// confirm button on the brand colour, 40 high with radius 22, on white with a top border.
class AppBottomButtons : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        QString cancelText = QStringLiteral("取消");
        QString confirmText = QStringLiteral("确认");
        std::function<void()> onCancel;
        std::function<void()> onConfirm;
        QMargins margin = QMargins(14, 6, 14, 6);
        bool noTopBorder = false;
    };

    explicit AppBottomButtons(const Settings &settings, QWidget *parent = nullptr);

    QPushButton *cancelButton() const { return cancel_; }
    QPushButton *confirmButton() const { return confirm_; }

    static QString confirmStyle();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool noTopBorder_;
    QPushButton *cancel_ = nullptr;
    QPushButton *confirm_;
};

// The single-button form of the same bar, always enabled.
class AppBottomButton : public QWidget {
    Q_OBJECT
public:
    AppBottomButton(const QString &text, std::function<void()> onPressed, QWidget *parent = nullptr,
                    bool noTopBorder = false, QMargins margin = QMargins(14, 6, 14, 6));

    QPushButton *button() const { return button_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool noTopBorder_;
    QPushButton *button_;
};
