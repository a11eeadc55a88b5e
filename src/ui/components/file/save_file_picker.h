#pragma once

#include <QString>

#include <functional>

class QWidget;

// A path to save to, chosen in the platform's save dialog; empty when the dialog is cancelled.
class SaveFilePicker {
public:
    using Dialog = std::function<QString(QWidget *parent, const QString &suggestedName, const QString &filter)>;

    // `filter` as the dialog takes it, e.g. "CSV (*.csv)".
    static QString pickSavePath(QWidget *parent, const QString &suggestedName, const QString &filter);

    // Answers in place of the dialog (tests and screenshots); an empty function restores the dialog.
    static void setDialogReplacement(Dialog replacement);

private:
    static Dialog &replacement();
};
