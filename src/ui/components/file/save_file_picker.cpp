/*
 * Asks for a save path in the platform dialog, opened in the documents folder with the suggested
 * name, unless a replacement function is installed, which then answers instead.
 */
#include "ui/components/file/save_file_picker.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

SaveFilePicker::Dialog &SaveFilePicker::replacement() {
    // A function-local static, shared by all callers and starting empty.
    static Dialog dialog;
    return dialog;
}

void SaveFilePicker::setDialogReplacement(Dialog replacement) { SaveFilePicker::replacement() = std::move(replacement); }

QString SaveFilePicker::pickSavePath(QWidget *parent, const QString &suggestedName, const QString &filter) {
    if (replacement()) {
        return replacement()(parent, suggestedName, filter);
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, QString(), QDir(folder).filePath(suggestedName), filter);
}
