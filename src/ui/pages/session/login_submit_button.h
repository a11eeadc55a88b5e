#pragma once

#include <QPushButton>

class ButtonProgressIndicator;

// The full-width button of the sign-in pages (45 high, white 13-point text on the brand colour);
// while its request runs it shows the white progress ring instead and cannot be pressed.
class LoginSubmitButton : public QPushButton {
    Q_OBJECT
public:
    LoginSubmitButton(const QString &text, QWidget *parent = nullptr);

    void setBusy(bool busy);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void centreIndicator();

    QString text_;
    ButtonProgressIndicator *busy_;
};
