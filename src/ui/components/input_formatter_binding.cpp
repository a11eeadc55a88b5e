#include "ui/components/input_formatter_binding.h"

#include <QLineEdit>

InputFormatterBinding *InputFormatterBinding::attach(QLineEdit *edit,
                                                     std::vector<std::shared_ptr<TextInputFormatter>> formatters) {
    return new InputFormatterBinding(edit, std::move(formatters));
}

InputFormatterBinding::InputFormatterBinding(QLineEdit *edit,
                                             std::vector<std::shared_ptr<TextInputFormatter>> formatters)
    : QObject(edit), edit_(edit), formatters_(std::move(formatters)), accepted_(edit->text()) {
    connect(edit, &QLineEdit::textEdited, this, &InputFormatterBinding::onTextEdited);
    // Text set by the program is taken as it is. The field's current text is read rather than
    // the signal's: QLineEdit reports an edit's raw text after a formatter already replaced it.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (!edit_->isModified()) {
            accepted_ = edit_->text();
        }
    });
}

void InputFormatterBinding::onTextEdited(const QString &newText) {
    QString text = newText;
    for (const auto &formatter : formatters_) {
        text = formatter->format(accepted_, text);
    }
    if (text != newText) {
        // Keep the cursor at the same distance from the end, where the user was typing.
        const int fromEnd = int(newText.size()) - edit_->cursorPosition();
        edit_->setText(text);
        edit_->setCursorPosition(qMax(0, int(text.size()) - fromEnd));
    }
    accepted_ = text;
}
