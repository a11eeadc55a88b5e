#pragma once

#include "ui/components/clickable_widget.h"

// A round select box followed by its text, as in a form's one-of-several choices. A click
// (or Space/Enter) emits clicked(); the owner decides which box is ticked.
class ChoiceBox : public ClickableWidget {
    Q_OBJECT
public:
    explicit ChoiceBox(const QString &text, QWidget *parent = nullptr);

    QString text() const { return text_; }
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);
    std::optional<bool> tickState() const override { return checked_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
    bool checked_ = false;
};
