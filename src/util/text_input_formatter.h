#pragma once

#include <QString>

// Decides what a text field holds after an edit: given the text before and the text the
// edit would produce, answers the text to keep. Any line edit can apply one.
class TextInputFormatter {
public:
    virtual ~TextInputFormatter() = default;
    virtual QString format(const QString &oldText, const QString &newText) const = 0;
};
