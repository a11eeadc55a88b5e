#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;

// Six boxes for a six-digit code, each showing "●" once its digit is typed; the digits go
// into a hidden number field behind them.
class SmsInputTextField : public QWidget {
    Q_OBJECT
public:
    explicit SmsInputTextField(std::function<void(const QString &)> onChanged, QWidget *parent = nullptr);
    QString text() const;
    QLineEdit *field() const { return field_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLineEdit *field_;
};
