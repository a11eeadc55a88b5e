#pragma once

#include "util/text_input_formatter.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QLineEdit;

// Applies text input formatters to a line edit: every edit the user makes (typing, pasting,
// deleting) passes through them in order, and the text they answer is what stays.
class InputFormatterBinding : public QObject {
    Q_OBJECT
public:
    static InputFormatterBinding *attach(QLineEdit *edit, std::vector<std::shared_ptr<TextInputFormatter>> formatters);

private:
    InputFormatterBinding(QLineEdit *edit, std::vector<std::shared_ptr<TextInputFormatter>> formatters);
    void onTextEdited(const QString &newText);

    QPointer<QLineEdit> edit_;
    std::vector<std::shared_ptr<TextInputFormatter>> formatters_;
    QString accepted_;
};
