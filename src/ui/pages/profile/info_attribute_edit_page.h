#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class CountedTextEdit;
class OverlayDialog;
class QPushButton;

// Edits one text of the profile: a multi-line field (up to 6 lines) preset with the text, and "确定",
// which closes the window with the text as typed; an empty field is refused with its hint.
class InfoAttributeEditPage : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        QString text;
        QString hint;
        int maxLength = 10;
        bool counter = false;  // shows "n/max" under the field
    };

    explicit InfoAttributeEditPage(Settings settings, QWidget *parent = nullptr);

    // In the side window `title`; `answer` gets the text, or none when the window closes otherwise.
    static OverlayDialog *show(QWidget *context, const QString &title, Settings settings,
                               std::function<void(std::optional<QString>)> answer);

    CountedTextEdit *field() const { return field_; }
    QPushButton *confirmButton() const { return confirm_; }

private:
    void confirm();

    Settings settings_;
    CountedTextEdit *field_;
    QPushButton *confirm_;
};
